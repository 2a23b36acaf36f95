/*
 * Builds the field layouts of the certificate archives, each a list of named fields with their
 * capacities in characters, in record order. Every layout is a function-local static, made once on
 * its first call and returned by reference for the rest of the program. Because they are
 * function-local, globals in other files, such as the search list lines, can use them safely
 * during static initialisation. Most types copy the shared base and append their own fields, so
 * the base fields keep the same order and widths in each such record. The movement layout is
 * written out on its own.
 */
#include "certificates/CertificateRecord.h"

const RecordLayout &CertificateBaseLayout()
{
    static const RecordLayout layout{
        {"Studio", 250},     {"IntRigo02", 250}, {"IntRigo03", 250},  {"IntRigo04", 250},   {"Num", 30},
        {"Data", 10},        {"Luogo", 50},      {"Veterinario", 50}, {"Proprietario", 50}, {"Sesso", 1},
        {"DataNasc", 30},    {"CodFisc", 16},    {"ComuneNasc", 50},  {"IndirizzoRes", 50}, {"CapRes", 5},
        {"ComuneRes", 50},   {"ProvRes", 2},     {"Recapito", 50},    {"NomeAni", 50},      {"SessoAni", 1},
        {"DataNascAni", 10}, {"Specie", 50},     {"Razza", 50},       {"Taglia", 50},       {"Pelo", 50},
        {"Mantello", 50},    {"Microchip", 50},  {"Tatuaggio", 250},  {"Segni", 250},
    };
    return layout;
}

// Returns the very object of the base, not a copy, so the two layouts cannot drift apart.
const RecordLayout &HealthCertificateLayout() { return CertificateBaseLayout(); }

namespace {

// The shared base followed by a type's own fields.
RecordLayout baseFollowedBy(std::initializer_list<FieldDef> own)
{
    // The static base is copied before appending, so it stays untouched; the own fields follow its
    // 29 fields in the order given.
    RecordLayout l = CertificateBaseLayout();
    l.append(own);
    return l;
}

} // namespace

const RecordLayout &SurgeryConsentLayout()
{
    static const RecordLayout layout = baseFollowedBy({{"Intervento", 250}, {"Trattamenti", 250}});
    return layout;
}

const RecordLayout &VaccinationCertificateLayout()
{
    static const RecordLayout layout =
        baseFollowedBy({{"DataSom", 10}, {"Denominazione", 50}, {"Serie", 50}, {"ScadeMed", 10}});
    return layout;
}

const RecordLayout &MovementCertificateLayout()
{
    // This layout shares field names with the base but not their widths: NomeAni holds 250 here
    // against 50, and SessoAni 50 against 1. Code that reads this archive must therefore use this
    // layout, not the base.
    static const RecordLayout layout{
        {"Num", 30},      {"Data", 10},          {"Luogo", 50},       {"Veterinario", 50},
        {"NomeAni", 250}, {"SessoAni", 50},      {"DataNascAni", 10}, {"Specie", 50},
        {"Cites", 250},   {"Proprietario", 250}, {"Origine", 250},    {"Destinazione", 250},
    };
    return layout;
}

const RecordLayout &SicknessCertificateLayout()
{
    static const RecordLayout layout = baseFollowedBy({
        {"Condizioni", 250},
        {"Temperatura", 250},
        {"AppMus", 250},
        {"AppRes", 250},
        {"AppGen", 250},
        {"AppCar", 250},
        {"AppDig", 250},
        {"Sistema", 250},
        {"Linfonodi", 250},
        {"Cute", 250},
        {"Mucose", 250},
        {"Occhi", 250},
        {"Orecchie", 250},
        {"Denti", 250},
        {"Diagnosi", 250},
    });
    return layout;
}

const RecordLayout &DeathCertificateLayout()
{
    static const RecordLayout layout =
        baseFollowedBy({{"Morte", 2}, {"Eutanasia", 2}, {"DataDecesso", 10}, {"CausaDecesso", 250}});
    return layout;
}

const RecordLayout &EuthanasiaAuthorizationLayout()
{
    static const RecordLayout layout = baseFollowedBy({{"Smaltimento", 250}});
    return layout;
}
