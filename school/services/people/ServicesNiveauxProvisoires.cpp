#include "school/services/people/ServicesNiveauxProvisoires.h"

#include "school/services/people/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/timetable/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationServicesPrevisionnels.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationOrientationNiveauProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceAlignementPrevisionnelProvisoire, TIServiceAlignementPrevisionnelProvisoire)
QV_DEFINIR_CLASSE(TServiceAlignementMatierePrevisionnelProvisoire, TIServiceAlignementMatierePrevisionnelProvisoire)

TServiceRelationNiveauPeriodeNotationProvisoire::TServiceRelationNiveauPeriodeNotationProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationNiveauPeriodeNotation>(cMasqueServiceServeurSeul);
}
void TServiceRelationNiveauPeriodeNotationProvisoire::Supprimer(Cardinal N) {
  Enregistrer(u"Supprimer", {double(N)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationNiveauPeriodeNotation>(BaseXi()), N);
}

void TServiceAlignementPrevisionnelProvisoire::Creer(Cardinal AMatiere, Cardinal ACouleur, Cardinal& ANumeroCree) {
  TIServiceAlignementPrevisionnelProvisoire::Creer(AMatiere, ACouleur, ANumeroCree);
  ANumeroCree = CreerArticleVide(TableDeBase<TXiAlignementPrevisionnel>(BaseXi()), [&](TypeAlignementPrevisionnel& A) {
    A.NumeroMatiere = AMatiere;
    A.Couleur = ACouleur;
  });
}
void TServiceAlignementPrevisionnelProvisoire::ModifierMatiere(Cardinal N, Cardinal AMatiere) {
  TIServiceAlignementPrevisionnelProvisoire::ModifierMatiere(N, AMatiere);
  ModifierArticleExistant(TableDeBase<TXiAlignementPrevisionnel>(BaseXi()), N,
                          [&](TypeAlignementPrevisionnel& A) { A.NumeroMatiere = AMatiere; });
}
void TServiceAlignementPrevisionnelProvisoire::ModifierCouleur(Cardinal N, Cardinal ACouleur) {
  TIServiceAlignementPrevisionnelProvisoire::ModifierCouleur(N, ACouleur);
  ModifierArticleExistant(TableDeBase<TXiAlignementPrevisionnel>(BaseXi()), N,
                          [&](TypeAlignementPrevisionnel& A) { A.Couleur = ACouleur; });
}
void TServiceAlignementPrevisionnelProvisoire::Supprimer(Cardinal N) {
  TIServiceAlignementPrevisionnelProvisoire::Supprimer(N);
  TBaseXi* B = BaseXi();
  auto* Alignements = TableDeBase<TXiAlignementPrevisionnel>(B);
  TXi_::VerifierArticle(Alignements, N, false);
  const auto* S = ListeProxies();
  for (const Cardinal Ligne : TableDeBase<TXiAlignementMatierePrevisionnel>(B)->NumerosDeAlignementPrev(N))
    ServiceRecense<IServiceAlignementMatierePrevisionnel>(S)->Supprimer(Ligne);
  auto* Cours = TableDeBase<TXiCoursPrevisionnel>(B);
  for (const Cardinal C : Cours->NumerosDeAlignementPrev(N)) Cours->Supprimer(C);
  Alignements->Supprimer(N);
}

void TServiceAlignementMatierePrevisionnelProvisoire::Creer(Cardinal AMatiere, Cardinal AAlignement,
                                                             Cardinal& ANumeroCree) {
  TIServiceAlignementMatierePrevisionnelProvisoire::Creer(AMatiere, AAlignement, ANumeroCree);
  ANumeroCree = CreerArticleVide(TableDeBase<TXiAlignementMatierePrevisionnel>(BaseXi()),
                                 [&](TypeAlignementMatierePrevisionnel& L) {
                                   L.NumeroMatiere = AMatiere;
                                   L.NumeroAlignementPrev = AAlignement;
                                 });
}
void TServiceAlignementMatierePrevisionnelProvisoire::ModifierSurModele(Cardinal N,
                                                                         const TypeAlignementMatierePrevisionnel& ALigne) {
  TIServiceAlignementMatierePrevisionnelProvisoire::ModifierSurModele(N, ALigne);
  ModifierSurModeleGardantIdent(TableDeBase<TXiAlignementMatierePrevisionnel>(BaseXi()), N, ALigne);
}
void TServiceAlignementMatierePrevisionnelProvisoire::Supprimer(Cardinal N) {
  TIServiceAlignementMatierePrevisionnelProvisoire::Supprimer(N);
  TBaseXi* B = BaseXi();
  auto* Lignes = TableDeBase<TXiAlignementMatierePrevisionnel>(B);
  TXi_::VerifierArticle(Lignes, N, false);
  const auto* S = ListeProxies();
  ServiceRecense<IServiceServicePrevisionnel>(S)->ModifierAlignementMatierePrevisionnelTableau(
      TableDeBase<TXiServicePrevisionnel>(B)->NumerosDeAlignementMatiere(N), 0, OOT_AnnulerSiErreur);
  ServiceRecense<IServiceProfesseurPrevisionnel>(S)->SupprimerTableau(
      TableDeBase<TXiProfesseurPrevisionnel>(B)->NumerosDeAlignementMatiere(N), OOT_AnnulerSiErreur);
  Lignes->Supprimer(N);
}

}  // namespace qv
