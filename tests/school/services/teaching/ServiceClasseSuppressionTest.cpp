// A class's deletion: the steps handed to the other services in their order (with the
// management-by-students flag as the configuration holds it), a refusal undoing all, the class's
// own links and constraints record gone, the students' history handed to a past-year class of its
// name and level, and the array deletions under their options.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/teaching/I_ServiceClasseHistorique.h"
#include "school/services/teaching/ServiceClasse.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "core/base/Unicode.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {
namespace test {
namespace {

using LC = TypeListeClasse;
using TListesClasseEssai = std::function<std::optional<TCardinalDynArray>(TypeListeClasse, Cardinal)>;
constexpr Cardinal cNombreListes = Cardinal(LC::Appreciations) + 1;

class TServiceClasseListesEssai : public TServiceClasse {
 public:
  TServiceClasseListesEssai(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABase,
                            const TListesClasseEssai* AListes)
      : TServiceClasse(AListe, ANetBase, ABase), FListes(AListes) {}

 protected:
  TCardinalDynArray Liste(TypeListeClasse AListe, Cardinal N) override {
    if (auto R = (*FListes)(AListe, N)) return *R;
    return TServiceClasse::Liste(AListe, N);
  }

 private:
  const TListesClasseEssai* FListes;
};

class ServiceClasseSuppression : public ServicesEleves {
 protected:
  ServiceClasseSuppression() {
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    Creer<TServiceClasseListesEssai>(Liste(), nullptr, FBase.get(), &FListes);
    CreerReleveEtBulletinStandards();
    TypePeriodeNotation P{};
    P.Ident = 1;
    FBase->Table<TXiPeriodeNotation>()->CreerArticleSansControle(P);
    TypePersonnel S{};
    S.Ident = 1;
    S.Nom = u"Martin";
    FBase->Table<TXiPersonnel>()->CreerArticleSansControle(S);
    TypeNiveau L{};
    L.Ident = 200;
    L.OrigineCreation = OCN_Pre_6EME;
    L.Libelle = u"6EME";
    Niveaux().SetNiveauPredefini(OCN_Pre_6EME, Niveaux().CreerArticleSansControle(L));
    Cardinal Vide = 0;
    Service()->Creer(String(), true, Vide);
    Classes().SetNumeroClasseVide(Vide);
    FJournal.Appels.clear();
  }

  // The lists the service does not read itself give nothing unless a test says otherwise.
  std::optional<TCardinalDynArray> FListesEssai[cNombreListes];
  TListesClasseEssai FListes = [this](TypeListeClasse AListe, Cardinal) { return FListesEssai[Cardinal(AListe)]; };
  TJournalEssai FJournal;

  TRef<IServiceClasse> Service() { return GetServiceClasse(Liste()); }
  TXiClasse& Classes() { return *FBase->Table<TXiClasse>(); }
  TXiNiveau& Niveaux() { return *FBase->Table<TXiNiveau>(); }
  TXiClasseHistorique& ClassesHistoriques() { return *FBase->Table<TXiClasseHistorique>(); }
  TXiHistorique& Historiques() { return *FBase->Table<TXiHistorique>(); }
  Cardinal Cree(const String& ANom) {
    Cardinal N = 0;
    Service()->Creer(ANom, false, N);
    return N;
  }
  // A history line of a student in class AClasse.
  Cardinal Historique(Cardinal AClasse) {
    TypeHistorique H;
    Historiques().InitialiserContenu(H);
    H.NumeroEleve = Eleve(u"Durand" + IntToStr(Integer(Historiques().NombreArticles())));
    H.GenreClasseHistorique = CH_Classe;
    H.NumeroClasse = AClasse;
    H.Annee = 2000 + Historiques().NombreArticles();
    return Historiques().Creer(H);
  }
  size_t LiensDe(Cardinal AClasse) {
    return FBase->Table<TXiRelationPeriodeNotationClasse>()->GetListeRelationsDeClasse(AClasse).size() +
           NumerosArticlesTels(*FBase->Table<TXiRelationPersonnelRessource>(), [&](const TypeRelationPersonnelRessource& R) {
             return R.GenreRessource == TypeGenreRessource::Classe && R.NumeroRessource == AClasse;
           }).size();
  }
};

// Each step hands its list to its service in order; the flag of management by students is the
// configuration's. The steps whose services act on built tables look up the class's own records.
TEST_F(ServiceClasseSuppression, LesEtapesDansLOrdrePuisLaClasseEtSesContraintes) {
  for (Cardinal K = 0; K < cNombreListes; ++K) FListesEssai[K] = TCardinalDynArray{100 + K};
  for (LC Reelle : {LC::RelationsMEF, LC::RelationsPeriodeNotation, LC::Historiques, LC::RelationsEleves,
                    LC::RelationsPersonnelRessource, LC::Cours, LC::Conseils})
    FListesEssai[Cardinal(Reelle)].reset();
  FBase->Parametres<TParametresConfiguration>()->SetGestionParEleves(true);
  const Cardinal N = Cree(u"6A");
  const Cardinal Contraintes = Classes().Lire(N).NumeroContraintes;
  ASSERT_EQ(LiensDe(N), 3u);  // the whole year, the period, the staff member
  FJournal.Appels.clear();
  Service()->Supprimer(N);
  const std::vector<String> Attendu = {
      u"IServiceRelationFamille.SupprimerTableau 100,0",
      u"IServiceInternetRelationActualitePublic.SupprimerTableau 102,0",
      u"IServiceInternetRelationEvenementPublic.SupprimerTableau 103,0",
      u"IServiceJeuCoefficient.Supprimer 104",
      u"IServiceCoefficientGeneral.Supprimer 105",
      u"IServiceRelationClasseSimulation.Supprimer 106",
      u"IServiceService.SupprimerTableau 107,0",
      u"IServiceRelationSessionDeStageRessource.SupprimerTableau 109,0",
      u"IServiceRelationClassePilierDeCompetence.SupprimerTableau 110,0",
      u"IServiceEvaluation.SupprimerTableau 111,1",
      u"IServiceCorrespondance.SupprimerTableau 112,0",
      u"IServiceContrainteMatiereClasse.SupprimerTableau 114,0,0",
      u"IServiceDisponibilite.SupprimerTableau 115,0",
      u"IServicePartition.SupprimerTableau 116,1,0",
      u"IServicePartieDeClasse.SupprimerTableau 117,1,0",
      u"IServiceRelationAssouplissementMatiereRessource.SupprimerTableau 118,0",
      u"IServiceRelationClasseMatiere.SupprimerTableau 119,0",
      u"IServiceRelationGroupeComposante.SupprimerTableau 120,0",
      u"IServiceRelationRessourceEleve.SupprimerTableau 0,1,1,1,0",
      u"IServiceRencontre.SupprimerTableau 123,0",
      u"IServiceRelationClasseSessionRencontre.SupprimerTableau 124,0",
      u"IServiceViolation.Supprimer 125",
      u"IServiceModificationRessource.SupprimerTableau 126,0",
      u"IServicePublication.SupprimerTableau 127,0",
      u"IServicePrioriteRessourceGroupeDeSalles.SupprimerTableau 128,0",
      u"IServiceAbsenceRessource.SupprimerTableau 129,0",
      u"IServicePrefsOptim.SupprimerTableau 131,0",
      u"IServiceAppreciation.SupprimerTableau 133,0",
  };
  EXPECT_EQ(FJournal.Lignes(), Attendu);
  EXPECT_FALSE(Classes().ArticleExiste(N));
  EXPECT_FALSE(FBase->Table<TXiContraintesClasse>()->ArticleExiste(Contraintes));
  EXPECT_EQ(LiensDe(N), 0u);
  EXPECT_EQ(ClassesHistoriques().NombreArticles(), 0u);  // no history, no past-year class
}

// A refusal at any step undoes the whole deletion: the class and its links stay.
TEST_F(ServiceClasseSuppression, UneEtapeRefuseeDefaitTout) {
  const Cardinal N = Cree(u"6A");
  const Cardinal H = Historique(N);
  for (const char16_t* Echec : {u"IServiceRelationFamille", u"IServiceHistorique.ModifierNumeroClasse",
                                u"IServiceRelationRessourceEleve", u"IServiceAppreciation"}) {
    FJournal.Echec = Echec;
    EXPECT_ANY_THROW(Service()->Supprimer(N)) << StringVersUtf8(Echec);
    EXPECT_TRUE(Classes().ArticleExiste(N));
    EXPECT_EQ(LiensDe(N), 3u);
    EXPECT_EQ(ClassesHistoriques().NombreArticles(), 0u);
    EXPECT_EQ(Historiques().Lire(H).GenreClasseHistorique, CH_Classe);
  }
}

// The students who were in the class keep their history on a past-year class of its name and
// level; a past-year class of that name already there makes the deletion fail whole.
TEST_F(ServiceClasseSuppression, LHistoireVaAUneClasseDUneAnneePassee) {
  const Cardinal N = Cree(u"6A");
  const Cardinal Niveau = Classes().Lire(N).NumeroNiveau;
  const Cardinal H1 = Historique(N), H2 = Historique(N);
  const Cardinal Autre = Cree(u"6B");
  const Cardinal H3 = Historique(Autre);
  Service()->Supprimer(N);
  ASSERT_EQ(ClassesHistoriques().NombreArticles(), 1u);
  const Cardinal Ancienne = ClassesHistoriques().GetNumeroDeNom(u"6A", false);
  ASSERT_NE(Ancienne, 0u);
  EXPECT_EQ(ClassesHistoriques().Lire(Ancienne).NumeroNiveau, Niveau);
  for (Cardinal H : {H1, H2}) {
    EXPECT_EQ(Historiques().Lire(H).GenreClasseHistorique, CH_ClasseHistorique);
    EXPECT_EQ(Historiques().Lire(H).NumeroClasse, Ancienne);
  }
  EXPECT_EQ(Historiques().Lire(H3).NumeroClasse, Autre);
  // 6B's twin name is taken by a past-year class made after it: nothing is deleted.
  Cardinal Pris = 0;
  GetServiceClasseHistorique(Liste())->Creer(u"6B", Niveau, Pris);
  EXPECT_ANY_THROW(Service()->Supprimer(Autre));
  EXPECT_TRUE(Classes().ArticleExiste(Autre));
  EXPECT_EQ(Historiques().Lire(H3).GenreClasseHistorique, CH_Classe);
}

// A constraints record another class still names stays.
TEST_F(ServiceClasseSuppression, LesContraintesQuUneAutreClasseNommeRestent) {
  const Cardinal A = Cree(u"6A"), B = Cree(u"6B");
  const Cardinal Partage = Classes().Lire(A).NumeroContraintes, PropreB = Classes().Lire(B).NumeroContraintes;
  TypeClasse K = Classes().Lire(B);
  K.NumeroContraintes = Partage;
  Classes().Modifier(B, K);
  Service()->Supprimer(A);
  EXPECT_TRUE(FBase->Table<TXiContraintesClasse>()->ArticleExiste(Partage));
  Service()->Supprimer(B);
  EXPECT_FALSE(FBase->Table<TXiContraintesClasse>()->ArticleExiste(Partage));
  EXPECT_TRUE(FBase->Table<TXiContraintesClasse>()->ArticleExiste(PropreB));
}

// The array forms: the same class twice counts once, the second "Article inexistant"; every
// class but the built-in empty one under OOT_ContinuerSiErreur, nothing under OOT_AnnulerSiErreur.
TEST_F(ServiceClasseSuppression, SupprimerTableauEtSupprimerToutes) {
  const Cardinal A = Cree(u"6A"), B = Cree(u"6B"), C = Cree(u"6C");
  const TRef<IResultat> R = Service()->SupprimerTableau({A, A}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 1);
  EXPECT_FALSE(Classes().ArticleExiste(A));
  EXPECT_ANY_THROW(Service()->SupprimerToutes(OOT_AnnulerSiErreur));
  EXPECT_TRUE(Classes().ArticleExiste(B) && Classes().ArticleExiste(C));
  Service()->SupprimerToutes(OOT_ContinuerSiErreur);
  EXPECT_FALSE(Classes().ArticleExiste(B) || Classes().ArticleExiste(C));
  EXPECT_TRUE(Classes().ArticleExiste(Classes().NumeroClasseVide()));
  EXPECT_THROW(Service()->Supprimer(Classes().NumeroClasseVide()), EResultat);
}

}  // namespace
}  // namespace test
}  // namespace qv
