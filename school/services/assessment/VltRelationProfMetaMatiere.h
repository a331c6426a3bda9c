// The (teacher, meta-subject, level) statistics links of the current school base: the link of a
// test (its first service's teacher, meta-subject and level), the wrappers of their service, the
// move of their sums when a subject changes meta-subject, and the teachers' test statistics.
//
//   RecalculerRelationsProfMetaMatiere(Matiere, Ancienne, Nouvelle);
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"

namespace qv {

struct TypeRelationProfMetaMatiere;

class TRelationProfMetaMatiere {
 public:
  TRelationProfMetaMatiere() = delete;
  // The link of those three numbers in the base of that number (the current one); 0 when none.
  static Cardinal GetNumeroRelation(Integer A_IBase, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                    Cardinal ANumeroProfesseur);
  static Cardinal GetNumeroRelation(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau, Cardinal ANumeroProfesseur);
};

// The links' service of the current base; false when the call raises or there is no service.
// The created link made current.
bool CreerRelationProfMetaMatiereEtAcceder(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                           Cardinal ANumeroNiveau);
bool ModifierArticleRelationProfMetaMatiere(Cardinal ANumeroRelation, const TypeRelationProfMetaMatiere& ARelation);
bool SupprimerRelationProfMetaMatiere(Cardinal ANumeroRelation);

// The link of the current test's first service made current; with ACreer, made when missing.
bool AccederARelationProfMetaMatiereDuDevoirCourant(bool ACreer);
// The link of the test (made when missing); 0 when none. Cursors put back.
Cardinal NumeroRelationProfMetaMatiereDuDevoir(Cardinal ANumeroDevoir);
// The service's links with the former and the new meta-subject (at its level, with its teacher)
// emptied, the new one made when missing; their numbers added to AEnsemble.
void ReporterChangementMetaMatiere(Cardinal ANumeroService, Cardinal AAncienneMetaMatiere,
                                   Cardinal ANouvelleMetaMatiere, TypeEnsembleCardinal& AEnsemble);
// After a subject changed meta-subject: the links of its services' teachers and levels with both
// meta-subjects summed again from the tests of the link's services (a test counted once for each
// of them); a link that no service justifies any more is deleted.
void RecalculerRelationsProfMetaMatiere(Cardinal ANumeroMatiere, Cardinal AAncienneMetaMatiere,
                                        Cardinal ANouvelleMetaMatiere);

// The test's average, deviations (each times its coefficient) and coefficient added to its link
// (made when missing); nothing for a test whose average is no mark.
void CumulerStatistiquesDuDevoir(Cardinal ANumeroDevoir);
// CumulerStatistiquesDuDevoir for each test of each service of the teacher.
void RecalculerStatistiquesDuProfesseur(Cardinal ANumeroProfesseur);

// The subject service's change of meta-subject made to call RecalculerRelationsProfMetaMatiere.
void InstallerRecalculRelationsProfMetaMatiere();

}  // namespace qv
