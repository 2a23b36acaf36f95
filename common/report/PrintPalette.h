#pragma once
#include <QColor>

// The colours of the printed pages, defined once; the windows' own palette is Look's.
namespace PrintPalette {

inline const QColor Lavender(230, 230, 250);       // light bands and boxes of the invoice, the animal card and
                                                   // the certificates
inline const QColor Beige(245, 245, 220);          // the certificates' title bands
inline const QColor AliceBlue(240, 248, 255);      // the sickness certificate's diagnosis
inline const QColor Orange(255, 165, 0);           // the invoice's total
inline const QColor DarkOrange(255, 140, 0);       // title and footer of the record card printout
inline const QColor Teal(0, 128, 128);             // captions of the record card printout
inline const QColor LightSteelBlue(176, 196, 222); // title bands of the price-list and animal cards
inline const QColor Gold(255, 215, 0);             // footer bands of the price-list and animal cards

// The yellow folder of the record card printout's logo.
inline const QColor FolderEdge(176, 124, 0);
inline const QColor FolderBack(240, 190, 40);
inline const QColor FolderFrontTop(255, 224, 102);
inline const QColor FolderFrontBottom(250, 200, 40);
inline const QColor SheetEdge(190, 190, 190); // the sheet of paper showing from inside

} // namespace PrintPalette
