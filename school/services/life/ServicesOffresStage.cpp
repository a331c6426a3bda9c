// The offers' and subjects' operations written by hand: the offer's checked creation, its subject
// given to its internships, and the deletions' cascades, each in one transaction level.
#include "school/services/life/ServicesOffresStage.h"

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceStage.interface.h"

#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"

namespace qv {

namespace {

// One journal line per internship that its subject's deletion takes: the table, the internship's
// ident, its student and session, and the subject.
void JournaliserStagesSupprimes(const TXiStage& AStages, const TCardinalDynArray& ANumeros, const TypeSujetDeStage& ASujet) {
  for (const Cardinal N : ANumeros) {
    const TypeStage& S = AStages.Lire(N);
    AjouterEvenementSiPublie(u"Base", u"Information",
                             u"Suppression avec le sujet de stage " + IntToStr(Integer(ASujet.Ident)) + u" (" +
                                 ASujet.Libelle + u")",
                             AStages.ToString() + u" " + IntToStr(Integer(S.Ident)) + u" : élève " +
                                 IntToStr(Integer(S.NumeroEleve)) + u", session " +
                                 IntToStr(Integer(S.NumeroSessionDeStage)),
                             1);
  }
}

}  // namespace

// Offers.

void TServiceOffreDeStage::Creer(Cardinal ANumeroEntreprise, Cardinal ANumeroTypeDeStage, Cardinal ANumeroSujetDeStage,
                                 Cardinal& ANumeroCree) {
  VerifierReference<TXiEntreprise>(BaseXi(), ANumeroEntreprise, false);
  VerifierReference<TXiTypeDeStage>(BaseXi(), ANumeroTypeDeStage, false);
  VerifierReference<TXiSujetDeStage>(BaseXi(), ANumeroSujetDeStage, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeOffreDeStage& O) {
    O.NumeroEntreprise = ANumeroEntreprise;
    O.NumeroTypeDeStage = ANumeroTypeDeStage;
    O.NumeroSujetDeStage = ANumeroSujetDeStage;
    O.Nombre = 1;
  });
}

void TServiceOffreDeStage::ModifierSujetDeStage(Cardinal ANumeroOffreDeStage, Cardinal ANumeroSujetDeStage) {
  VerifierReference<TXiSujetDeStage>(BaseXi(), ANumeroSujetDeStage, false);
  DansTransaction(this, [&] {
    ModifierArticleExistant(FTable, ANumeroOffreDeStage, [&](TypeOffreDeStage& O) { O.NumeroSujetDeStage = ANumeroSujetDeStage; });
    if (const TCardinalDynArray L = TableDeBase<TXiStage>(BaseXi())->GetListeNumerosParOffre(ANumeroOffreDeStage); !L.empty())
      ServiceRecense<IServiceStage>(ListeProxies())->ModifierSujetDeStageTableau(L, ANumeroSujetDeStage, OOT_AnnulerSiErreur);
  });
}

void TServiceOffreDeStage::Supprimer(Cardinal ANumeroOffreDeStage) {
  const Cardinal N = ANumeroOffreDeStage;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TCardinalDynArray L = TableDeBase<TXiStage>(BaseXi())->GetListeNumerosParOffre(N);
    if (L.empty()) return;
    const TRef<IServiceStage> Stages = ServiceRecense<IServiceStage>(ListeProxies());
    for (const Cardinal S : L) Stages->ModifierOffreDeStage(S, 0);
  });
}

// Subjects.

void TServiceSujetDeStage::Supprimer(Cardinal ANumeroSujetDeStage) {
  const Cardinal N = ANumeroSujetDeStage;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    if (const TCardinalDynArray L = TableDeBase<TXiOffreDeStage>(BaseXi())->GetListeNumerosParSujet(N); !L.empty())
      GetServiceOffreDeStage(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
    const auto& Stages = *TableDeBase<TXiStage>(BaseXi());
    const TCardinalDynArray L = Stages.GetListeNumerosParSujet(N);
    if (L.empty()) return;
    JournaliserStagesSupprimes(Stages, L, FTable->Lire(N));
    ServiceRecense<IServiceStage>(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
  });
}

QV_SERVICE_LOCAL(TServiceOffreDeStage)
QV_SERVICE_LOCAL(TServiceSujetDeStage)

}  // namespace qv
