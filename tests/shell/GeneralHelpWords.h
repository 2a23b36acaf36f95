/*
 * Supplies the expected text of the general help as UTF-8 string literals: a title and an ordered
 * array of paragraphs, plus a helper that turns the paragraphs into a Qt string list for
 * comparison with what the help window shows. The helper walks the array from first to last and
 * decodes each entry, so element i of the list is always paragraph i of the array. The two
 * constants are the only shared state, and they are read-only. The helper builds a new list on
 * every call, so callers may call it any number of times and in any order.
 */
#pragma once
// The launcher's general help word for word, as we wrote it: its title and its seventy paragraphs.
#include <QString>
#include <QStringList>

// Kept as a raw UTF-8 char pointer rather than a QString, so whoever compares it must decode it
// the same way the paragraphs are decoded, with QString::fromUtf8. Otherwise the accented letters
// would not match. Because it is an inline variable, every file that includes this header shares
// one definition instead of getting a duplicate symbol.
inline const char *const GeneralHelpTitleWords = "Uno sguardo a Tavoren.";

// The array's length comes from the number of initializers, so adding or removing a paragraph
// changes what GeneralHelpExpected returns with no other edit. Adjacent literals are joined into
// one string, so only a comma ends a paragraph; a line break between quotes does not. A missing
// comma silently merges two paragraphs into one list element, and an extra comma splits one.
// Because the check is word for word, the space at the end of each quoted piece must be kept.
// Otherwise two words run together where the pieces join.
inline const char *const GeneralHelpWords[] = {
    "Tavoren è un software pensato per gli ambulatori e gli studi veterinari che desiderano gestire in modo semplice "
    "e ordinato il lavoro di tutti i giorni. È composto da più applicazioni che dialogano fra loro: i dati "
    "registrati in un archivio, come quelli dei proprietari, degli animali o del tariffario, possono essere "
    "importati con pochi clic nelle altre schede di lavoro, senza doverli digitare più volte.",
    "L'applicazione Anagrafica proprietari custodisce l'archivio dei clienti dell'ambulatorio, cioè delle persone "
    "che affidano alle vostre cure i propri animali. Le schede dei proprietari sono la fonte da cui attingere i dati "
    "da riportare nelle schede degli animali, nei certificati e nelle fatture proforma.",
    "Per ciascun proprietario si possono registrare i dati anagrafici (cognome e nome, data, comune e provincia di "
    "nascita, sesso), l'indirizzo di residenza, i numeri di telefono, il fax e l'indirizzo e-mail. La scheda "
    "accoglie inoltre il codice fiscale, la partita IVA, i dati della carta di credito, l'IBAN e le modalità di "
    "pagamento preferite, gli estremi di un documento di identità, l'occupazione, lo stato civile, i titoli e le "
    "qualifiche, gli animali posseduti oggi e quelli posseduti in passato.",
    "Per inserire un nuovo proprietario in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi che "
    "interessano e premere Salva: l'unico dato obbligatorio è il cognome e nome. Per modificare una scheda già "
    "presente in archivio è sufficiente visualizzarla nella finestra di lavoro, apportare le modifiche desiderate e "
    "premere di nuovo Salva.",
    "Nel campo Questioni in sospeso si possono annotare le faccende ancora aperte con il cliente, come un pagamento "
    "da saldare o un referto da consegnare. Spuntando la casella Da ricontattare il proprietario viene segnalato "
    "come persona da richiamare; il pulsante Da ricontattare mostra in qualsiasi momento l'elenco di tutti i "
    "proprietari così contrassegnati, che può anche essere stampato.",
    "Il pulsante Duplica crea una nuova scheda a partire dai dati di quella visualizzata: è comodo, ad esempio, per "
    "registrare più componenti della stessa famiglia che condividono indirizzo e recapiti. Dopo la duplicazione "
    "basta correggere i dati che cambiano e premere Salva per inserire la nuova scheda in archivio; i file allegati "
    "alla scheda di partenza non vengono riportati.",
    "La funzione Trova permette di ricercare i proprietari utilizzando più criteri di ricerca contemporaneamente. Si "
    "può ottenere, ad esempio, l'elenco dei clienti residenti in un certo comune oppure di quelli che hanno lo "
    "stesso cognome e vivono nella stessa provincia. Con un doppio clic su una riga dell'elenco la scheda "
    "corrispondente viene visualizzata nella finestra di lavoro, e l'elenco stesso può essere stampato.",
    "Il pulsante Privacy prepara il modulo di informativa sul trattamento dei dati personali, con la dichiarazione "
    "di consenso del cliente ai sensi del Regolamento europeo 2016/679. Il documento è compilato con i dati dello "
    "studio veterinario e con quelli del proprietario visualizzato, ed è pronto per essere stampato e firmato.",
    "A ogni scheda si possono allegare fino a tre file, come documenti acquisiti con lo scanner, fotografie o "
    "referti, ciascuno accompagnato da una breve descrizione. I file scelti vengono copiati nella cartella "
    "Documenti_Allegati del programma e si aprono in qualsiasi momento dalla finestra degli allegati.",
    "Appositi pulsanti verificano la correttezza formale del codice fiscale, del numero della carta di credito, "
    "dell'IBAN e della partita IVA. Il controllo mette subito in evidenza eventuali errori di battitura, prima che "
    "il dato venga salvato o riportato su un documento.",
    "La scheda del proprietario può essere visualizzata in anteprima di stampa, stampata su carta oppure salvata "
    "come documento PDF. L'intero archivio dei proprietari può inoltre essere esportato in un foglio di lavoro di "
    "Microsoft Excel.",
    "L'applicazione Anagrafica animali raccoglie le schede di tutti gli animali seguiti dall'ambulatorio, con i dati "
    "identificativi, le caratteristiche fisiche e comportamentali, la genealogia, la situazione sanitaria e la "
    "fotografia di ciascuno. Dalle schede degli animali si possono importare i dati da riportare nei certificati e "
    "negli appuntamenti.",
    "Per inserire un nuovo animale bisogna fare clic sul pulsante Nuovo, compilare i campi e premere Salva; sono "
    "obbligatori il nome, il sesso, la data di nascita, la specie e la razza. Per modificare una scheda è "
    "sufficiente visualizzarla, apportare le modifiche e premere Salva. I dati del proprietario si importano "
    "dall'Anagrafica proprietari con l'apposito pulsante, senza doverli digitare.",
    "Il pulsante Duplica crea una nuova scheda a partire da quella visualizzata: è utile, ad esempio, per registrare "
    "i cuccioli di una stessa cucciolata o più animali dello stesso proprietario. Dopo aver corretto i dati che "
    "cambiano, si preme Salva per inserire la nuova scheda in archivio.",
    "La scheda è suddivisa in quattro sezioni, che si visualizzano una alla volta con i rispettivi pulsanti. La "
    "sezione Dati psicosomatici contiene le caratteristiche fisiche dell'animale (mantello, pelo, misure, taglia, "
    "peso e segni particolari), il libretto sanitario, il microchip, il tatuaggio e le note sul carattere, come il "
    "comportamento al guinzaglio o l'eventuale aggressività. Accanto ai dati compare la fotografia dell'animale, che "
    "si può caricare, ingrandire a tutto schermo o salvare in un file a parte.",
    "La sezione Albero genealogico riporta i dati del proprietario attuale, l'allevatore e gli eventuali passaggi di "
    "proprietà. Vi si annotano inoltre gli ascendenti, dai genitori fino ai trisnonni paterni e materni, i "
    "campionati disputati, i titoli conseguiti e le iscrizioni a club di razza.",
    "La sezione Situazione sanitaria raccoglie la storia clinica dell'animale: vaccinazioni, sverminazioni, "
    "trattamenti antiparassitari, accertamenti diagnostici, malattie pregresse e interventi chirurgici. Completano "
    "il quadro la profilassi in corso, gli eventuali difetti fisici e le indicazioni sull'alimentazione.",
    "La sezione Documenti e costi dà accesso alla cartella dei documenti dell'animale e al registro delle "
    "prestazioni veterinarie, cioè delle spese sostenute per lui. Entrambi sono riservati alle schede già inserite "
    "in archivio.",
    "Ogni animale dispone di una propria cartella di documenti, che il programma crea la prima volta che la si apre. "
    "Vi si possono conservare liberamente referti, radiografie, fotografie e qualsiasi altro file, copiandoli o "
    "spostandoli come in una normale cartella del computer.",
    "Il registro delle prestazioni veterinarie elenca, per ciascun animale, i costi sostenuti con la data, la "
    "causale, chi ha pagato, chi ha ricevuto il pagamento e l'importo. In fondo all'elenco è indicato il totale "
    "della spesa, e l'elenco può essere stampato.",
    "Per aggiungere un costo si preme Aggiungi costo, si compilano la data, la causale, il pagatore, il beneficiario "
    "e l'importo e si preme Salva. Per correggere una voce già registrata basta selezionarla nell'elenco, premere "
    "Modifica costo, apportare le modifiche e salvare. Le voci del registro non vengono mai cancellate, così la "
    "storia delle spese resta sempre completa.",
    "Le cartelle dei documenti, i registri dei costi e le fotografie degli animali si trovano all'interno della "
    "cartella di installazione del programma, insieme a tutti gli archivi. Per fare una copia di sicurezza di tutto "
    "il lavoro è quindi sufficiente copiare quella cartella su un altro disco o su una chiavetta USB.",
    "La funzione Trova permette di ricercare gli animali combinando più criteri, ad esempio la specie, la razza e il "
    "nome del proprietario. Con un doppio clic su una riga dell'elenco la scheda corrispondente viene aperta nella "
    "finestra di lavoro.",
    "Anche alle schede degli animali si possono allegare fino a tre file, ciascuno con una descrizione, che vengono "
    "copiati nella cartella Documenti_Allegati del programma.",
    "L'intero archivio degli animali può essere esportato in un foglio di lavoro di Microsoft Excel, pronto per "
    "essere consultato, ordinato o stampato.",
    "L'applicazione Certificati e consensi consente di compilare, archiviare e stampare i certificati e i moduli di "
    "consenso che l'ambulatorio rilascia ogni giorno. Dal menu iniziale si sceglie il tipo di documento su cui "
    "lavorare; ciascun tipo ha il proprio archivio e la propria numerazione.",
    "Il certificato sanitario attesta il buono stato di salute dell'animale ed è redatto sia in italiano sia in "
    "inglese, così da poter essere presentato anche all'estero, ad esempio in occasione di un viaggio.",
    "Il certificato di vaccinazione antirabbica attesta che l'animale è stato vaccinato contro la rabbia e riporta i "
    "dati del vaccino impiegato: la data di somministrazione, il nome del farmaco, la serie, il numero e la data di "
    "scadenza.",
    "Il certificato di malattia descrive la visita clinica e la diagnosi formulata dal medico veterinario. Viene "
    "spesso richiesto dal proprietario per giustificare l'assenza dal lavoro quando l'animale ha bisogno di cure che "
    "non possono essere rimandate.",
    "Il certificato di decesso attesta la data della morte dell'animale e ne indica la causa, precisando se il "
    "decesso è avvenuto per cause naturali o in seguito a eutanasia resa necessaria da una grave malattia.",
    "L'autorizzazione all'eutanasia raccoglie il consenso scritto del proprietario all'eutanasia dell'animale, "
    "preceduta da anestesia generale, insieme alla sua dichiarazione sulle modalità di smaltimento della salma. Il "
    "documento è firmato dal proprietario.",
    "Il consenso informato all'anestesia e all'intervento chirurgico raccoglie l'autorizzazione firmata del "
    "proprietario all'anestesia generale, all'intervento previsto e agli eventuali trattamenti successivi.",
    "Il certificato per la movimentazione non commerciale accompagna gli animali da compagnia che entrano in Italia "
    "da paesi terzi insieme al proprietario. Il medico veterinario attesta l'identità dell'animale, l'assenza di "
    "segni clinici di malattie infettive e diffusive e la sua idoneità al viaggio, e indica gli indirizzi di "
    "provenienza e di destinazione.",
    "Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi che "
    "interessano e premere Salva. Per modificare un documento già archiviato è sufficiente visualizzarlo nella "
    "finestra di lavoro, apportare le modifiche e premere di nuovo Salva.",
    "Quando si preme Nuovo, il programma assegna al documento un numero che tiene conto di quanti documenti dello "
    "stesso tipo sono già presenti in archivio, partendo da 1 se l'archivio è vuoto. Se si desidera far partire la "
    "numerazione da un numero diverso, ad esempio per proseguire quella di un registro cartaceo, si può impostarlo "
    "con l'apposito pulsante.",
    "I dati dell'animale e del proprietario non vanno digitati a mano: si importano dall'Anagrafica animali e "
    "dall'Anagrafica proprietari con i pulsanti dedicati. Anche la data del documento si sceglie comodamente da un "
    "calendario.",
    "Il pulsante Duplica crea un nuovo documento a partire da quello visualizzato, mantenendone i dati e proponendo "
    "la data odierna: basta indicare il numero del nuovo documento, apportare le modifiche e premere Salva. È "
    "comodo, ad esempio, per rilasciare lo stesso certificato per lo stesso animale in momenti diversi.",
    "I dati dello studio veterinario che compaiono nell'intestazione dei documenti vanno indicati una sola volta: il "
    "programma li salva automaticamente alla chiusura della finestra di lavoro e li ripropone alla successiva "
    "apertura.",
    "La funzione Trova permette di ricercare i documenti utilizzando più criteri contemporaneamente, ad esempio il "
    "nome dell'animale, il proprietario o la data di rilascio. Con un doppio clic su una riga dell'elenco il "
    "documento viene visualizzato nella finestra di lavoro.",
    "Ogni documento può essere visualizzato in anteprima e stampato su carta, pronto per la firma. L'archivio di "
    "ciascun tipo di documento può inoltre essere esportato in un foglio di lavoro di Microsoft Excel.",
    "L'applicazione Scadenze e appuntamenti funziona come un'agenda dell'ambulatorio: vi si annotano le visite, i "
    "richiami delle vaccinazioni, i controlli periodici e ogni altra scadenza da non dimenticare. Gli appuntamenti "
    "sono conservati in un archivio distinto per ogni anno solare, che si apre indicando l'anno con quattro cifre.",
    "Per registrare un nuovo appuntamento bisogna premere Nuovo, indicare il giorno, il mese, l'ora e i minuti, i "
    "giorni di preavviso, il nome del proprietario e quello dell'animale, quindi premere Salva. I dati dell'animale "
    "e del proprietario si importano direttamente dall'Anagrafica animali.",
    "Il pulsante Duplica è pensato per gli appuntamenti che si ripetono, come i richiami periodici: crea una nuova "
    "scheda con gli stessi dati, alla quale basta assegnare il nuovo giorno e il nuovo mese prima di premere Salva.",
    "Per ogni appuntamento si stabilisce con quanti giorni di anticipo si vuole essere avvisati. Quando si apre "
    "l'applicazione, se ci sono scadenze imminenti il programma lo segnala con un'immagine di avviso e con un "
    "segnale sonoro, e le scadenze imminenti si possono consultare in un apposito elenco.",
    "Un appuntamento non ancora confermato dal cliente può essere contrassegnato con la casella Da confermare. Il "
    "pulsante Da confermare mostra l'elenco di tutti gli appuntamenti dell'anno in attesa di conferma, così da poter "
    "richiamare i clienti interessati.",
    "Una casella apposita indica se la prestazione è già stata pagata. I pulsanti Da effettuare ed Effettuati "
    "mostrano rispettivamente l'elenco dei pagamenti ancora da ricevere e di quelli già ricevuti nel corso dell'anno.",
    "Per ogni giorno si possono registrare tutti gli appuntamenti che servono, senza alcun limite. Nelle viste "
    "giornaliere e mensili e negli elenchi gli appuntamenti sono mostrati in ordine di data e di ora.",
    "La funzione Trova permette di ricercare gli appuntamenti combinando più criteri, ad esempio il nome "
    "dell'animale, il proprietario o il mese. Con un doppio clic su una riga dell'elenco l'appuntamento viene "
    "visualizzato nella finestra di lavoro.",
    "L'archivio degli appuntamenti dell'anno aperto può essere esportato in un foglio di lavoro di Microsoft Excel, "
    "così come gli elenchi delle scadenze imminenti, giornaliere e mensili.",
    "L'applicazione Tariffario prodotti e servizi contiene l'elenco delle prestazioni e dei prodotti offerti "
    "dall'ambulatorio, con i relativi prezzi. È la fonte da cui si importano le voci delle fatture proforma, e tiene "
    "anche nota del magazzino: collocazione, giacenza, costo e fornitore di ogni articolo.",
    "Per inserire un nuovo prodotto o servizio bisogna premere Nuovo, indicarne almeno la descrizione e il prezzo e "
    "premere Salva. Per aggiornare una voce, ad esempio quando cambia un prezzo, è sufficiente visualizzarla, "
    "apportare le modifiche e premere di nuovo Salva.",
    "Il pulsante Duplica crea una nuova voce del tariffario a partire da quella visualizzata: è comodo per "
    "registrare varianti dello stesso prodotto, come confezioni di formato diverso.",
    "I pulsanti accanto alla giacenza permettono di registrare rapidamente i carichi e gli scarichi di magazzino, e "
    "il valore delle scorte viene ricalcolato a ogni salvataggio. Per ogni articolo si può indicare la scorta "
    "minima, raggiunta la quale conviene riordinarlo: il pulsante dedicato mostra l'elenco dei prodotti in "
    "esaurimento.",
    "La funzione Trova permette di ricercare le voci del tariffario combinando più criteri, come la descrizione, la "
    "tipologia o il fornitore. Anche alle voci del tariffario si possono allegare fino a tre file, ad esempio schede "
    "tecniche o listini dei fornitori.",
    "L'applicazione Fatture proforma consente di compilare e stampare, su carta o in un file PDF, le fatture "
    "proforma dell'ambulatorio. I dati del cliente si importano dall'Anagrafica proprietari e le voci da fatturare "
    "dal Tariffario prodotti e servizi. Si ricorda che le fatture proforma non hanno valore fiscale.",
    "È possibile far comparire sulle fatture proforma il logo del proprio studio veterinario e stabilire da quale "
    "numero far partire la numerazione automatica dei documenti.",
    "I dati dello studio che emette le fatture vanno indicati una sola volta: il programma li salva automaticamente "
    "alla chiusura della finestra di lavoro e li ripropone alla successiva apertura.",
    "Per emettere una nuova fattura proforma bisogna premere Nuovo, compilare i dati del cliente e le voci da "
    "fatturare e premere Salva. Alla pressione di Nuovo il programma assegna al documento il numero successivo, "
    "tenendo conto delle fatture già presenti nell'archivio dell'anno.",
    "I documenti possono essere numerati con una semplice numerazione progressiva oppure con il numero seguito "
    "dall'anno di emissione. Per il cliente si possono indicare sia la partita IVA sia il codice fiscale.",
    "Il totale del documento e l'ammontare dell'IVA, calcolati in base all'aliquota indicata, sono ricavati "
    "automaticamente dal programma. Tutti gli importi sono espressi in euro, e per le voci esenti da IVA basta "
    "spuntare l'apposita casella.",
    "La funzione Trova permette di ricercare le fatture proforma dell'anno utilizzando più criteri "
    "contemporaneamente, ad esempio il cliente, la data di emissione o la città. Con un doppio clic su una riga "
    "dell'elenco la fattura viene visualizzata nella finestra di lavoro, pronta per essere ristampata o modificata.",
    "L'applicazione Statistiche degli incassi mostra con un grafico l'andamento delle entrate dell'ambulatorio, "
    "calcolate in base alle fatture proforma emesse.",
    "Per consultare le statistiche basta indicare l'anno solare che interessa, con quattro cifre: il grafico viene "
    "costruito a partire dall'archivio delle fatture proforma di quell'anno.",
    "Il grafico presenta dodici barre tridimensionali, una per ciascun mese dell'anno, la cui altezza corrisponde al "
    "totale incassato nel mese. Con un clic si può passare alla vista a torta, che mette in evidenza il peso di ogni "
    "mese sul totale dell'anno.",
    "Il grafico, in entrambe le viste, può essere stampato su carta per essere conservato o allegato ai documenti "
    "contabili.",
    "Ogni archivio di Tavoren può essere esportato in un foglio di lavoro di Microsoft Excel, per elaborare i dati, "
    "ordinarli a piacere o condividerli con il proprio commercialista.",
    "Tutto ciò che serve a Tavoren, il programma e i suoi archivi, si trova in un'unica cartella. Copiando quella "
    "cartella su una chiavetta USB si può portare il programma con sé, insieme a tutti i dati, e utilizzarlo "
    "direttamente dalla chiavetta su un altro computer.",
    "L'accesso a Tavoren è protetto da una password, che l'utente può cambiare in qualsiasi momento con il pulsante "
    "Cambia password della finestra di accesso. La password di primo accesso è bromeliaspunto: si consiglia di "
    "sostituirla con una password personale già al primo utilizzo.",
    "Tavoren può essere utilizzato anche in una rete locale: collocando la cartella del programma in una cartella "
    "condivisa, più postazioni di lavoro possono consultare e aggiornare gli stessi archivi.",
    "Semplice da usare e completo nelle funzioni, Tavoren è un aiuto prezioso per ogni medico veterinario che voglia "
    "dedicare meno tempo alle carte e più tempo ai propri pazienti.",
};

// The paragraphs as the help window's text shows them.
inline QStringList GeneralHelpExpected()
{
    // Starts empty and grows by one element per array entry. The result therefore has exactly as
    // many elements as the array has initializers.
    QStringList paragraphs;
    // A range-for works here because the array's bound is known at this point; it is declared with
    // its initializers, not through a pointer. The loop visits entries in index order, which keeps
    // the list in the same order as the paragraphs above.
    for (const char *p : GeneralHelpWords)
        paragraphs << QString::fromUtf8(p);
    // The returned list holds QStrings decoded from the literals, and callers compare against this
    // list rather than against the char pointers themselves.
    return paragraphs;
}
