// The sent text messages' and templates' services over a school base: a message stored as sent,
// refused without a recipient's phone; the array operations counting no success; a deleted
// person's number cleared, his name kept; a template changed field by field or whole (its
// products kept), a built-in one kept but for its text, a deleted one cleared from the records
// that named it.
#include <gtest/gtest.h>

#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "services/ResultatsServices.h"
#include "tests/school/services/life/AideAbsencesEleves.h"

namespace qv {
namespace test {
namespace {

class ServicesSMS : public AbsencesEleves {
 protected:
  TRef<IServiceSMSEnvoye> Envois() { return GetServiceSMSEnvoye(Liste()); }
  TRef<IServiceSMSType> Modeles() { return GetServiceSMSType(Liste()); }
  TXiSMSEnvoye& Messages() { return Table<TXiSMSEnvoye>(); }
  TXiSMSType& Gabarits() { return Table<TXiSMSType>(); }
  // A message to the guardian ADestinataire about the student ACible, by the service.
  Cardinal Envoi(Cardinal ACible, Cardinal ADestinataire, Cardinal ASMSType = 0, const String& ATel = u"0611223344") {
    Cardinal N = 0;
    const TRef<IResultat> R = Envois()->Creer(u"V" + IntToStr(Integer(++FIdent)), 46000.5, GIM_Eleve, u"ABSENT Marie",
                                              u"3A", ACible, GIM_Responsable, u"PARENT Jean", ATel, ADestinataire,
                                              u"Absence", ASMSType, u"Votre enfant est absent", PQV_VELTRAC, N);
    EXPECT_FALSE(R);
    return N;
  }
  Cardinal Gardien() {
    TypeResponsable R{};
    Table<TXiResponsable>().InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.Nom = u"PARENT";
    return Table<TXiResponsable>().CreerArticleSansControle(R);
  }
};

TEST_F(ServicesSMS, UnEnvoiGardeCeQuiLuiEstDonneEtRefuseUnNumeroVide) {
  const Cardinal G = Gardien(), S = SMSType();
  const Cardinal N = Envoi(FEleve, G, S);
  const TypeSMSEnvoyeCP E = Messages().Lire(N);
  EXPECT_EQ(E.DateEnvoi, 46000.5);
  EXPECT_EQ(E._GenreCible, Integer(GIM_Eleve));
  EXPECT_EQ(E.NumeroCible, FEleve);
  EXPECT_EQ(E.NomClasseCible, u"3A");
  EXPECT_EQ(E._GenreDestinataire, Integer(GIM_Responsable));
  EXPECT_EQ(E.NumeroDestinataire, G);
  EXPECT_EQ(E.TelDestinataire, u"0611223344");
  EXPECT_EQ(E.NumeroSMSType, S);
  EXPECT_EQ(E.ProduitEnvoyeur, PQV_VELTRAC);
  EXPECT_EQ(E.CodeStatut, 0);
  EXPECT_FALSE(Envois()->ModifierEtat(N, 3, u"Injoignable", 0.07));
  EXPECT_EQ(Messages().Lire(N).Erreur, u"Injoignable");
  EXPECT_EQ(Messages().Lire(N).Cout, 0.07);
  // Without the recipient's phone: refused, nothing created.
  try {
    Cardinal Aucun = 0;
    Envois()->Creer(u"VIDE", 46000, GIM_Eleve, u"", u"", FEleve, GIM_Responsable, u"", u"", G, u"", 0, u"", PQV_VELTRAC,
                    Aucun);
    ADD_FAILURE();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Contexte d'appel incorrect");
  }
  EXPECT_EQ(Messages().NombreArticles(), 1);
}

// Three messages changed or deleted by array: no result when all pass, and under the option
// asking for it a partial result of no success; a missing message is an error of the result.
TEST_F(ServicesSMS, LesTableauxNeComptentAucunSucces) {
  const Cardinal G = Gardien(), S = SMSType();
  const TCardinalDynArray Trois = {Envoi(FEleve, G), Envoi(FEleve, G), Envoi(FEleve, G)};
  EXPECT_FALSE(Envois()->ModifierSMSTypeTableau(Trois, S, OOT_ContinuerSiErreur));
  for (const Cardinal N : Trois) EXPECT_EQ(Messages().Lire(N).NumeroSMSType, S);
  const TRef<IResultatOperationTableau> R =
      Supports<IResultatOperationTableau>(Envois()->ModifierSMSTypeTableau(Trois, 0, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 0);
  EXPECT_EQ(R->NbErreurs(), 0);
  const TRef<IResultatOperationTableau> Partiel =
      Supports<IResultatOperationTableau>(Envois()->SupprimerTableau({Trois[0], 999}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(Partiel->NbErreurs(), 1);
  EXPECT_EQ(Messages().NombreArticles(), 2);
  EXPECT_FALSE(Envois()->SupprimerTous(OOT_ContinuerSiErreur));
  EXPECT_EQ(Messages().NombreArticles(), 0);
}

// A guardian's deletion: his messages keep his name and lose his number; the student's stays.
TEST_F(ServicesSMS, UnResponsableSupprimeGardeSonNomSurSesMessages) {
  const Cardinal G = Gardien();
  const Cardinal N = Envoi(FEleve, G);
  GetServiceResponsable(Liste())->Supprimer(G);
  EXPECT_FALSE(Table<TXiResponsable>().ArticleExiste(G));
  const TypeSMSEnvoyeCP E = Messages().Lire(N);
  EXPECT_EQ(E.NumeroDestinataire, 0u);
  EXPECT_EQ(E.NomDestinataire, u"PARENT Jean");
  EXPECT_EQ(E.TelDestinataire, u"0611223344");
  EXPECT_EQ(E.NumeroCible, FEleve);
  Envois()->GererSuppressionCibleOuDestinataire(GIM_Eleve, FEleve);
  EXPECT_EQ(Messages().Lire(N).NumeroCible, 0u);
  EXPECT_EQ(Messages().Lire(N).NomCible, u"ABSENT Marie");
}

// Created with its enumerations as ordinals and its options packed; rewritten whole, the products
// that use it stay those it was created with.
TEST_F(ServicesSMS, UnModeleSeModifieEnGardantSesProduits) {
  Cardinal N = 0;
  const TypeOptionsVisibiliteMessage Options{OVM_Client, OVM_HTTP};
  EXPECT_FALSE(Modeles()->Creer(OCSMST_Utilisateur, GIM_Responsable, CM_Retard, u"Retard", u"En retard",
                                TypeProduitsMessage{PQV_VELTRAC}, Options, N));
  TypeSMSTypeCP S = Gabarits().Lire(N);
  EXPECT_EQ(S._GenreDestinataire, Integer(GIM_Responsable));
  EXPECT_EQ(S._Categorie, Integer(CM_Retard));
  EXPECT_EQ(S._OptionsVisibilite, 0b1010u);
  EXPECT_FALSE(S.ProposeParDefaut);
  EXPECT_FALSE(Modeles()->Modifier(N, OCSMST_Utilisateur, GIM_Eleve, CM_Absence, u"Absence", u"Absent", true, {}));
  S = Gabarits().Lire(N);
  EXPECT_EQ(S._GenreDestinataire, Integer(GIM_Eleve));
  EXPECT_EQ(S._Categorie, Integer(CM_Absence));
  EXPECT_EQ(S.Libelle, u"Absence");
  EXPECT_TRUE(S.ProposeParDefaut);
  EXPECT_EQ(S._OptionsVisibilite, 0u);
  EXPECT_EQ(S.ProduitsUtilisateurs, TypeProduitsMessage{PQV_VELTRAC});
  EXPECT_FALSE(Modeles()->ModifierCategorie(N, CM_Stage));
  EXPECT_FALSE(Modeles()->ModifierGenreDestinataire(N, GIM_MaitreDeStage));
  EXPECT_EQ(Gabarits().Lire(N)._Categorie, Integer(CM_Stage));
  EXPECT_EQ(Gabarits().Lire(N)._GenreDestinataire, Integer(GIM_MaitreDeStage));
}

// A built-in template is neither renamed, changed, set by default nor deleted; its text changes.
TEST_F(ServicesSMS, UnModelePredefiniNeChangeQueDeTexte) {
  const Cardinal P = SMSType();
  Gabarits().AjouterArticleInitial(P);
  EXPECT_THROW(Modeles()->ModifierLibelle(P, u"Autre"), EResultat);
  EXPECT_THROW(Modeles()->Modifier(P, OCSMST_Utilisateur, GIM_Eleve, CM_Absence, u"X", u"Y", true, {}), EResultat);
  EXPECT_THROW(Modeles()->Supprimer(P), EResultat);
  const TRef<IResultatOperationTableau> R =
      Supports<IResultatOperationTableau>(Modeles()->ModifierProposeParDefautTableau({P}, true, OOT_ContinuerSiErreur));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbErreurs(), 1);
  EXPECT_FALSE(Modeles()->ModifierTexte(P, u"Nouveau texte"));
  EXPECT_EQ(Gabarits().Lire(P).Texte, u"Nouveau texte");
  EXPECT_TRUE(Gabarits().ArticleExiste(P));
}

// A template named by a message, two absences and a punishment: each is left without it, another
// template's absence keeps its own, then the template goes.
TEST_F(ServicesSMS, UnModeleSupprimeEstOteDeCeQuiLeNomme) {
  const Cardinal S = SMSType(), Autre = SMSType();
  const Cardinal Message = Envoi(FEleve, Gardien(), S);
  const auto Absence = [&](Cardinal ADebut, Cardinal AModele) {
    return Article<TXiAbsenceEleve>([&](TypeAbsenceEleve& A) {
      A.NumeroEleve = FEleve;
      A.PlaceDebut = Place(Date(2026, 10, 5)) + ADebut;
      A.PlaceFin = A.PlaceDebut + 3;
      A.NumeroSMSType = AModele;
    });
  };
  const Cardinal A1 = Absence(0, S), A2 = Absence(40, S), A3 = Absence(80, Autre);
  const Cardinal Nature = Article<TXiNaturePunition>([](TypeNaturePunition& N) { N.Libelle = u"Retenue"; });
  const Cardinal Punition = Article<TXiPunition>([&](TypePunition& P) {
    P.NumeroEleve = FEleve;
    P.NumeroNaturePunition = Nature;
    P.NumeroSMSType = S;
  });
  EXPECT_FALSE(Modeles()->Supprimer(S));
  EXPECT_FALSE(Gabarits().ArticleExiste(S));
  EXPECT_EQ(Messages().Lire(Message).NumeroSMSType, 0u);
  EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(A1).NumeroSMSType, 0u);
  EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(A2).NumeroSMSType, 0u);
  EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(A3).NumeroSMSType, Autre);
  EXPECT_EQ(Table<TXiPunition>().Lire(Punition).NumeroSMSType, 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
