// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nutrientsources.h"

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

#include <map>

namespace quenby {

/// The sources of nutrients: a vitamin or mineral with its texts and pictures, then a band
/// of the food-labelling reference intake, and the foods whose average serving gives it.
class Source : public common::Form {
    Q_OBJECT

public:
    Source(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    /// The nutrient, band and reference unit chosen so far.
    const nutrientsources::SourceSearch &search() const { return m_search; }
    /// The Click of a nutrient option (Option1 to Option13).
    void nutrient_Click(const nutrientsources::Nutrient &nutrient);
    void chosennut_Click();
    /// The Click of a band option (Option14 to Option20).
    void band_Click(const nutrientsources::Band &band);
    void chosenrange_Click();
    void choosenut_Click();
    void gomain_Click();

private:
    void createNutrientChoice();
    void createBandChoice();
    void createTextsAndPictures();
    void clearBands();

    Shared &m_shared;
    const nutrientsources::Nutrient *m_nutrient = nullptr;
    // The search as chosen so far; it is this window's alone.
    nutrientsources::SourceSearch m_search;

    QGroupBox *Frame1;
    std::map<QString, QRadioButton *> nutrientOptions;
    QPushButton *chosennut;
    QGroupBox *Frame2;
    QList<QRadioButton *> bandOptions;
    QLabel *Label1;
    QPushButton *chosenrange;
    QPushButton *choosenut;
    common::PictureBox *Picture1;
    common::PictureBox *Picture2;
    std::map<int, common::PictureBox *> pictures;
    common::PictureBox *Picture5;
    common::ListBox *List1;
    common::PictureBox *Picture20;
    QPushButton *gomain;
};

} // namespace quenby
