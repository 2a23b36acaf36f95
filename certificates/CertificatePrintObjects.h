#pragma once
// The pieces that the Italian certificate printouts share: the animal and owner rows, the signature.
#include "certificates/CertificatePrintout.h"

#include <vector>

// The head of an Italian certificate under the page frame: `numberWords` (holding "{txtNum}") at the
// left and "{txtLuogo}, {txtData}" at the right on the line at `top`, then the title in bold on a
// beige band from `bandTop`.
void PrintHead(std::vector<PageObject> &to, const char *numberWords, double top, double bandTop, const char *title);

// Where a printout puts the rows of its animal and owner box.
struct PrintRowGeometry {
    double captionLeft, captionWidth, valueLeft, valueWidth;
    double pitch;     // from one row to the next
    double animalTop; // the first animal row
    double ruleAt;    // the rule Line5 between the animal and the owner
    double ownerTop;  // the first owner row
};

// The eleven animal rows from `top`, `pitch` apart.
void PrintAnimalRows(std::vector<PageObject> &to, const PrintRowGeometry &g, double top);
// The nine owner rows from `top`, the first captioned `nameCaption`.
void PrintOwnerRows(std::vector<PageObject> &to, const PrintRowGeometry &g, double top, const char *nameCaption);
// The eleven animal rows, the rule and the nine owner rows, with their Italian captions.
void PrintAnimalAndOwnerRows(std::vector<PageObject> &to, const PrintRowGeometry &g);

// The foot of an Italian certificate: the statement on the left (object `statementName` at
// `statementTop`), "FIRMA DEL VETERINARIO" at `captionTop` on the right, the signature rule at
// `lineAt` and the vet's name "Dr. ..." under it at `nameTop`.
void PrintVetSignature(std::vector<PageObject> &to, const char *statementName, double statementTop, double captionTop,
                       double lineAt, double nameTop);
