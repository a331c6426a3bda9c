// The natures of the punishments and sanctions through their services: a new one is the users'
// without templates; a built-in one keeps its label and kind and cannot be deleted, but takes
// templates and a rewrite; a deletion takes the nature's punishments (with their executions and
// dossier elements) or sanctions first, and a refusal among them leaves everything as it was.
#include <gtest/gtest.h>

#include "school/services/life/ServicePunition.h"
#include "school/services/life/ServicesNatures.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// The punishments' service refusing every array deletion after making it.
class TPunitionsRefusees : public TServicePunition {
 public:
  using TServicePunition::TServicePunition;
  // Runs the real deletion before throwing, so the refusal comes when rows have already been
  // removed. A caller that merely stopped there would leave the punishments gone, and that is the
  // difference the refusal test looks for.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    TServicePunition::SupprimerTableau(ATableau, AOption);
    throw Exception(u"refus");
  }
};

// Fixture giving a student, a built-in detention nature and a dossier subject. Natures and
// punishments made in the tests go through the services, while the built-in nature is written as a
// row, since a creation by the service yields a user nature.
class Natures : public ServicesEleves {
 protected:
  Natures() {
    FEleve = Eleve(u"Puni");
    FRetenueIntegree = Article<TXiNaturePunition>([](TypeNaturePunition& N) {
      N.Libelle = u"Retenue";
      N.GenrePunition = GP_Retenues;
      // This origin is what makes the nature a built-in one: the service then refuses a new label,
      // a new kind or a deletion.
      N.OrigineCreation = OCNP_Pre_Retenue;
    });
    FObjet = Article<TXiObjetDossier>([](TypeObjetDossier& O) {
      O.Libelle = u"Violence";
      // With a mandatory dossier, a punishment on this subject comes with a dossier element, which
      // the deletion then has to take away too.
      O.DossierObligatoire = true;
    });
  }
  TRef<IServiceNaturePunition> Service() { return GetServiceNaturePunition(Liste()); }
  // Goes through the punishment service so that the execution and the dossier element are made
  // with the punishment. A row written alone would leave the deletion test nothing dependent to
  // remove.
  Cardinal Punition(Cardinal ANature) {
    TypePunition P;
    Table<TXiPunition>().InitialiserContenu(P);
    P.NumeroEleve = FEleve;
    P.NumeroNaturePunition = ANature;
    P.NumeroObjetDossier = FObjet;
    Cardinal N = 0;
    GetServicePunition(Liste())->CreerSurModele(P, false, 0, N);
    return N;
  }
  Cardinal FEleve = 0, FRetenueIntegree = 0, FObjet = 0;
};

TEST_F(Natures, UneNouvelleNatureEstDesUtilisateursSansModele) {
  Cardinal P = 0, S = 0;
  Service()->Creer(u"Devoir à refaire", GP_Devoir, P);
  GetServiceNatureSanction(Liste())->Creer(u"Rappel", GS_Avertissement, S);
  const TypeNaturePunition NP = Table<TXiNaturePunition>().Lire(P);
  EXPECT_EQ(NP.Libelle, u"Devoir à refaire");
  EXPECT_EQ(NP.GenrePunition, GP_Devoir);
  EXPECT_EQ(NP.OrigineCreation, OCNP_Utilisateur);
  // 0 means no template, so one sum covers the letter and the SMS links.
  EXPECT_EQ(NP.NumeroLettreType + NP.NumeroSMSType, 0u);
  const TypeNatureSanction NS = Table<TXiNatureSanction>().Lire(S);
  EXPECT_EQ(NS.GenreSanction, GS_Avertissement);
  EXPECT_EQ(NS.OrigineCreation, OCNS_UtilisateurSanction);
  // A user nature is renamed and given another kind.
  Service()->ModifierLibelle(P, u"Devoir");
  Service()->ModifierGenre(P, GP_Autre);
  EXPECT_EQ(Table<TXiNaturePunition>().Lire(P).Libelle, u"Devoir");
  EXPECT_EQ(Table<TXiNaturePunition>().Lire(P).GenrePunition, GP_Autre);
}

TEST_F(Natures, UneNatureIntegreeGardeSonLibelleMaisPrendSesModeles) {
  const TypeNaturePunition Avant = Table<TXiNaturePunition>().Lire(FRetenueIntegree);
  // A refusal by rule raises EResultat, whereas a missing row raises EExceptionArticleInexistant,
  // as the unknown template 4242 does further down.
  EXPECT_THROW(Service()->ModifierLibelle(FRetenueIntegree, u"Colle"), EResultat);
  EXPECT_THROW(Service()->ModifierGenre(FRetenueIntegree, GP_TIG), EResultat);
  EXPECT_THROW(Service()->Supprimer(FRetenueIntegree), EResultat);
  EXPECT_EQ(Table<TXiNaturePunition>().Lire(FRetenueIntegree).Libelle, Avant.Libelle);
  EXPECT_EQ(Table<TXiNaturePunition>().Lire(FRetenueIntegree).GenrePunition, GP_Retenues);
  TXiSMSType::TEnregistrement M{};
  M.Ident = 9100;
  M.Libelle = u"Prévenir";
  // Written directly in the table, with an Ident chosen by hand; the link made next uses the row
  // number returned here, not the 9100.
  const Cardinal Modele = Table<TXiSMSType>().CreerArticleSansControle(M);
  Service()->ModifierSMSType(FRetenueIntegree, Modele);
  EXPECT_EQ(Table<TXiNaturePunition>().Lire(FRetenueIntegree).NumeroSMSType, Modele);
  EXPECT_THROW(Service()->ModifierSMSType(FRetenueIntegree, 4242), EExceptionArticleInexistant);
  // The rewrite keeps the stored ident, a built-in nature included.
  TypeNaturePunition Reecrite = Avant;
  // A foreign ident put into the model on purpose: after the rewrite the row must still show its
  // own, not 777.
  Reecrite.Ident = 777;
  Reecrite.Libelle = u"Retenue du mercredi";
  // The label that ModifierLibelle refused to change does change here: the protection of a
  // built-in nature does not extend to a rewrite from a model.
  Service()->ModifierSurModele(FRetenueIntegree, Reecrite);
  EXPECT_EQ(Table<TXiNaturePunition>().Lire(FRetenueIntegree).Libelle, u"Retenue du mercredi");
  EXPECT_EQ(Table<TXiNaturePunition>().Lire(FRetenueIntegree).Ident, Avant.Ident);
  EXPECT_THROW(Service()->ModifierSurModele(4242, Reecrite), EExceptionArticleInexistant);
}

// Deletes a nature without punishments, then one with three, and counts the dependent rows before
// and after. The fourth punishment, under the built-in nature, is the one that must come through.
TEST_F(Natures, LaSuppressionEmporteSesPunitionsOuSesSanctions) {
  Cardinal Utilisee = 0, Libre = 0;
  Service()->Creer(u"Travail d'intérêt général", GP_TIG, Utilisee);
  Service()->Creer(u"Autre", GP_Autre, Libre);
  const Cardinal A = Punition(Utilisee), B = Punition(Utilisee), C = Punition(Utilisee);
  const Cardinal Gardee = Punition(FRetenueIntegree);
  // Three punishments of Utilisee and one of the built-in nature give four executions and four
  // dossier elements; after the deletion one of each must be left.
  ASSERT_EQ(Table<TXiProgrammationPunition>().NombreArticles(), 4u);
  ASSERT_EQ(Table<TXiElementDossier>().NombreArticles(), 4u);

  Service()->Supprimer(Libre);
  EXPECT_FALSE(Table<TXiNaturePunition>().ArticleExiste(Libre));
  Service()->Supprimer(Utilisee);
  EXPECT_FALSE(Table<TXiNaturePunition>().ArticleExiste(Utilisee));
  for (const Cardinal N : {A, B, C}) EXPECT_FALSE(Table<TXiPunition>().ArticleExiste(N)) << N;
  EXPECT_TRUE(Table<TXiPunition>().ArticleExiste(Gardee));
  EXPECT_EQ(Table<TXiProgrammationPunition>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiElementDossier>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), 1u);

  // The sanctions of a sanction nature go with it.
  Cardinal NatureSanction = 0;
  GetServiceNatureSanction(Liste())->Creer(u"Blâme écrit", GS_Blame, NatureSanction);
  // The sanction is written as a row, with no service call, because the test needs just its link
  // to the nature.
  const Cardinal Sanction = Article<TXiSanction>([&](TypeSanction& S) {
    S.NumeroEleve = FEleve;
    S.NumeroNatureSanction = NatureSanction;
    S.NumeroObjetDossier = FObjet;
  });
  GetServiceNatureSanction(Liste())->Supprimer(NatureSanction);
  EXPECT_FALSE(Table<TXiSanction>().ArticleExiste(Sanction));
  EXPECT_FALSE(Table<TXiNatureSanction>().ArticleExiste(NatureSanction));
}

TEST_F(Natures, UnRefusParmiSesPunitionsLaisseToutEnPlace) {
  Cardinal Nature = 0;
  Service()->Creer(u"Exclusion d'étude", GP_Autre, Nature);
  const Cardinal A = Punition(Nature), B = Punition(Nature);
  // Built on the same Liste() that the natures' service works from, so that the deletion below
  // reaches this punishment service and meets its refusal. The two punishments have been created
  // by then.
  Creer<TPunitionsRefusees>(Liste(), FBase.get());
  EXPECT_ANY_THROW(Service()->Supprimer(Nature));
  EXPECT_TRUE(Table<TXiNaturePunition>().ArticleExiste(Nature));
  // The punishments had been deleted when the exception came, so finding them here with their one
  // execution shows that the deletion was undone as a whole.
  for (const Cardinal N : {A, B}) {
    EXPECT_TRUE(Table<TXiPunition>().ArticleExiste(N)) << N;
    EXPECT_EQ(Table<TXiProgrammationPunition>().GetListeProgrammationsDePunition(N).size(), 1u) << N;
  }
  // The array form: the refusal counted, the nature kept.
  const TRef<IResultat> R = Service()->SupprimerTableau({Nature}, OOT_ContinuerSiErreur);
  // In the array form with OOT_ContinuerSiErreur the refusal does not come out as an exception;
  // the caller gets a result object and has to look there.
  ASSERT_NE(R, nullptr);
  EXPECT_TRUE(Table<TXiNaturePunition>().ArticleExiste(Nature));
}

}  // namespace
}  // namespace test
}  // namespace qv
