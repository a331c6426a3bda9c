// The sub-subjects of the current school base: found by their subject and label (loosely), whether
// one may be deleted, the walk over a subject's sub-subjects and the creation through their
// service.
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

struct TypeSousMatiere;

class TSousMatiere {
 public:
  TSousMatiere() = delete;
  // The sub-subject of that subject whose label equals the given one loosely; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroMatiereMere, const String& ALibelle);
  // The same in the base of that number.
  static Cardinal GetArticleNumero(Integer A_IBase, Cardinal ANumeroMatiereMere, const String& ALibelle);
  // No sub-subject is a default one.
  static bool EstUnArticleParDefaut(const TypeSousMatiere& AArticle);
  static bool EstUnArticleParDefaut(Cardinal ANumero);
  // It exists and a teaching service has it.
  static bool ArticleReference(Cardinal ANumero);
  static bool SuppressionArticleImpossible(Cardinal ANumero);
};

// The sub-subjects of the current subject, by label, each made current until ARappel answers
// true; the cursor put back.
using TRappelSousMatiere = std::function<bool(void* AData)>;
bool ParcourirSousMatieresDeLaMatiereCourante(const TRappelSousMatiere& ARappel, void* AData);
// Empty when absent.
String StrLibelleSousMatiere(Cardinal ANumero);
// Created through the sub-subjects' service and made current; whether both went through.
bool CreerSousMatiereEtAcceder(Cardinal ANumeroMatiereMere, const String& ALibelle);

}  // namespace qv
