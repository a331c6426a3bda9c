// The symptoms recorded at the infirmary, each label once: seven built-in symptoms (one article
// per built-in origin), which can be neither modified nor deleted, and the school's own. The
// record, TXiSymptomeMedical_Base and its indexes come from TableDor_SymptomeMedical.schema.
#pragma once

#include "school/tables/lists/TableDor_SymptomeMedical.schema.h"

namespace qv {

class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
  QV_CLASSE(TXiSymptomeMedical)
 public:
  TXiSymptomeMedical() = default;

  // The built-in symptom a label names, compared ignoring case (accents and blanks count) with
  // "Brûlure", "Coupure", "Fièvre", "Foulure", "Maux de tête", "Maux de ventre", "Membre cassé";
  // the user's origin for any other. Labels are recognised against these French texts whatever
  // the interface's language.
  static TypeOrigineCreationSymptomeMedical OrigineDeLibelle(StringView ALibelle);
  // The French label of a built-in origin (empty for the user's).
  static String LibellePredefini(TypeOrigineCreationSymptomeMedical AOrigine);
};

}  // namespace qv
