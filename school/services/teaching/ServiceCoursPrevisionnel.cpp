/*
 * Creates, changes and deletes forecast course records. CreerPourService and
 * ReInitialiserSuivantDuree turn durations into compositions, both through Composer, which gets
 * the compositions of each duration from the base's forecast queries and has them merged into the
 * record. The other methods write plain fields or whole records through the shared helpers on
 * FTable, and the table versions apply the single-course method to the numbers given.
 */
#include "school/services/teaching/ServiceCoursPrevisionnel.h"

#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCoursPrevisionnel, TServiceDorvan)

TServiceCoursPrevisionnel::TServiceCoursPrevisionnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                     TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceCoursPrevisionnel)) {}

// The null pointer serves as the mark that the lookup is still to be done. The field is mutable
// because Composer, a const method, may be the first to need it.
const TRequetesPrevisionnels* TServiceCoursPrevisionnel::Requetes() const {
  if (!FRequetes) FRequetes = BaseXiDor()->Requetes<TRequetesPrevisionnels>();
  return FRequetes;
}

void TServiceCoursPrevisionnel::Composer(TypeCoursPrevisionnel& ACours, TypeDuree ADureeClasse,
                                         TypeDuree ADureeDedoublee, TypeDuree ADureeReduite) const {
  const TRequetesPrevisionnels* R = Requetes();
  // The durations go in the reverse order of this method's parameters, and the split one alone is
  // asked for with true. All three have the same type, so a swap would compile unnoticed.
  TXiCoursPrevisionnel::FusionnerCompositions(R->CompositionsPourDuree(ADureeReduite, false),
                                              R->CompositionsPourDuree(ADureeDedoublee, true),
                                              R->CompositionsPourDuree(ADureeClasse, false), ACours);
}

void TServiceCoursPrevisionnel::CreerSurModele(const TypeCoursPrevisionnel& ACours, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ACours);
}

void TServiceCoursPrevisionnel::Creer(Cardinal ANiveau, Cardinal AService, Cardinal AAlignement, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeCoursPrevisionnel& C) {
    C.NumeroNiveau = ANiveau;
    C.NumeroServicePrev = AService;
    C.NumeroAlignementPrev = AAlignement;
  });
}

void TServiceCoursPrevisionnel::CreerPourService(Cardinal AService, Cardinal AAlignement, Cardinal& ANumeroCree) {
  // Set before anything can return, so the caller's variable does not keep an earlier number when
  // no course is created.
  ANumeroCree = 0;
  TBaseXi* B = BaseXi();
  TypeServicePrevisionnel S;
  TableDeBase<TXiServicePrevisionnel>(B)->LireArticleExistant(AService, S);
  // The hours added as stored: a service without any has no course.
  if (S.EstPere || S.DureeClasse.FValeur + S.DureeDedoublee.FValeur + S.DureeReduite.FValeur == 0.0) return;
  ANumeroCree = CreerArticleVide(FTable, [&](TypeCoursPrevisionnel& C) {
    // The course is tied either to the service or to the alignment, not to both: the branch taken
    // fills one of the two numbers and leaves the other as the empty record has it. The durations
    // come from AService in both cases, so the service is read even when an alignment is given.
    if (AAlignement == 0) {
      TypeClassePrev Classe;
      // A class that cannot be read gives level 0 and the course is still created.
      C.NumeroNiveau = TableDeBase<TXiClassePrev>(B)->LireArticle(S.NumeroClassePrev, Classe) ? Classe.NumeroNiveau : 0;
      C.NumeroServicePrev = AService;
    } else {
      C.NumeroNiveau = Requetes()->NiveauCommunDesServices(AAlignement);
      C.NumeroAlignementPrev = AAlignement;
    }
    Composer(C, S.DureeClasse, S.DureeDedoublee, S.DureeReduite);
  });
}

void TServiceCoursPrevisionnel::ModifierSurModele(Cardinal N, const TypeCoursPrevisionnel& ACours) {
  ModifierSurModeleGardantIdent(FTable, N, ACours);
}

void TServiceCoursPrevisionnel::ModifierNiveau(Cardinal N, Cardinal ANiveau) {
  // The level is checked before the course is touched, so a refused level changes nothing.
  VerifierReference<TXiNiveau>(BaseXi(), ANiveau);
  ModifierArticleExistant(FTable, N, [&](TypeCoursPrevisionnel& C) { C.NumeroNiveau = ANiveau; });
}
TRef<IResultat> TServiceCoursPrevisionnel::ModifierNiveauTableau(const TCardinalDynArray& ATableauCours,
                                                                 Cardinal ANiveau, TypeOptionOperationTableau AOption) {
  // The level is checked again within each course's change, since the work is left to
  // ModifierNiveau.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauCours, AOption,
                          [&](Cardinal N) { ModifierNiveau(N, ANiveau); });
}

void TServiceCoursPrevisionnel::ReInitialiserSuivantDuree(Cardinal N, TypeDuree ADureeClasse,
                                                          TypeDuree ADureeDedoublee, TypeDuree ADureeReduite) {
  ModifierArticleExistant(FTable, N, [&](TypeCoursPrevisionnel& C) {
    // Composer works on the record being modified and is given durations only, so the other links
    // of the course do not pass through it.
    Composer(C, ADureeClasse, ADureeDedoublee, ADureeReduite);
  });
}

void TServiceCoursPrevisionnel::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }
TRef<IResultat> TServiceCoursPrevisionnel::SupprimerTableau(const TCardinalDynArray& ATableauCours,
                                                            TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauCours, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceCoursPrevisionnel)

}  // namespace qv
