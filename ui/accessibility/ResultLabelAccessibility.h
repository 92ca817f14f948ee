// What assistive technology reads for the labels that show a conversion's results.
//
// Qt names a label without text after its group box, so a screen reader would read the
// group's title once for every empty result label. A result label is named by its text
// alone: nothing while it is empty.
#pragma once

class QLabel;

// Marks `label` as a result label. The first call installs the accessibility factory
// that serves marked labels.
void MarkAsResultLabel(QLabel* label);
