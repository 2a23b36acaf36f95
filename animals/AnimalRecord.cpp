/*
 * Describes how an animal record is laid out in its archive and turns a card's position text into
 * a record number. The layout lists 60 named text fields with their widths; it is built once and
 * shared by reference. The number is accepted only when it names a record that the archive already
 * holds.
 */
#include "animals/AnimalRecord.h"

#include "common/NumberText.h"
#include "common/Text.h"

const RecordLayout &AnimalRecordLayout()
{
    // A function-local static is built on the first call only, and C++ makes that first build
    // happen once even across threads, so every caller shares one layout for the life of the
    // program. The names here are the keys that the card's edits are paired with in Cani.cpp.
    static const RecordLayout layout{
        {"Nome", 50},           {"Sesso", 1},           {"DataNasc", 10},       {"Gruppo", 50},
        {"Razza", 50},          {"Mantello", 50},       {"Pelo", 50},           {"Segni", 250},
        {"Altezza", 50},        {"Lunghezza", 50},      {"Taglia", 50},         {"Peso", 50},
        {"Sterilizzato", 50},   {"Libretto", 250},      {"Medico", 250},        {"ROI", 250},
        {"Microchip", 50},      {"DataApp", 10},        {"Localizzazione", 50}, {"Tatuaggio", 250},
        {"Pedigree", 250},      {"Aggressivo", 250},    {"Guinzaglio", 250},    {"Giochi", 250},
        {"Note", 250},          {"Proprietario", 50},   {"Recapito", 50},       {"CodFisc", 16},
        {"ComuneRes", 50},      {"InizioProp", 10},     {"Allevatore", 250},    {"Passaggi", 250},
        {"Padre", 250},         {"NonniPat", 250},      {"BisnonniPat", 250},   {"TrisnonniPat", 250},
        {"Madre", 250},         {"NonniMat", 250},      {"BisnonniMat", 250},   {"TrisnonniMat", 250},
        {"CampionatiIta", 250}, {"CampionatiInt", 250}, {"Titoli", 250},        {"Accompagnatori", 250},
        {"Iscrizioni", 250},    {"Vaccinazioni", 250},  {"Sverminazioni", 250}, {"Trattamenti", 250},
        {"Accertamenti", 250},  {"Malattie", 250},      {"Interventi", 250},    {"Profilassi", 250},
        {"Difetti", 250},       {"Alimentazione", 250}, {"File01", 250},        {"File02", 250},
        {"File03", 250},        {"Desc01", 250},        {"Desc02", 250},        {"Desc03", 250},
    };
    return layout;
}

std::optional<int> SavedAnimalNumber(const QString &position, int recordCount)
{
    const std::optional<int> number = ReadRecordNumber(position);
    // Whatever ReadRecordNumber cannot read gives no number, and so does a number outside
    // 1..recordCount. For example, with 4 records "3" gives 3, while "0" and "5" give nothing.
    if (!number || *number < 1 || *number > recordCount)
        return std::nullopt;
    return number;
}
