// What the test's own process needs to open base files through the server's instantiator, as
// the program does: the kernel's, the store's and the school store's classes, an interlocutors'
// manager and the program's version published as extensions, and the list of bases given the
// instantiator. Its end undoes them.
#pragma once

#include <gtest/gtest.h>

#include "app/InformationApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/Erreur.h"
#include "core/base/Unicode.h"
#include "program/InstanciateurBaseServeur.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "store/InitialisationStore.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_ContraintesClasse.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "store/ListeNetBases.h"
#include "school/tables/contacts/TableDor_LienParente.h"
#include "school/tables/contacts/TableDor_Profession.h"
#include "school/tables/contacts/TableDor_RelationEleveResponsable.h"
#include "school/tables/contacts/TableDor_RelationProfessionSituation.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/contacts/TableDor_Situation.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv::test {

class TEnvironnementBasesServeur {
 public:
  TEnvironnementBasesServeur() {
    InitialiserCore();
    InitialiserStore();
    InitialiserSchoolStore();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       TRef<IInterface>(FGestionnaire.get()));
    // The program's version, which the bases write and read.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID, TRef<IInterface>(Creer<TInformationApplicationVT>().get()));
    GetListeBases().Vider();
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateur.get()));
  }
  ~TEnvironnementBasesServeur() {
    GetListeBases().Vider();
    GetListeBases().SetInstanciateurBase(nullptr);
    for (const TGUID& G : {IGestionnaireInterlocuteurs::IID, IInformationApplication::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
  }
  TEnvironnementBasesServeur(const TEnvironnementBasesServeur&) = delete;
  TEnvironnementBasesServeur& operator=(const TEnvironnementBasesServeur&) = delete;

  // The served base (number 0 of the list).
  static TVltNetBaseServeur* Servie() { return dynamic_cast<TVltNetBaseServeur*>(GetListeBases().GetNetBase(0)); }
  static void Verifier(const TRef<IErreur>& AErreur) {
    if (AErreur) FAIL() << StringVersUtf8(AErreur->GetMessage());
  }
  // The served base written, its direct writes flushed, and unloaded.
  static void EcrireEtDecharger(TVltNetBaseServeur* AServie) {
    TRef<IErreur> Erreur;
    AServie->Ecrire(nullptr, nullptr, Erreur);
    Verifier(Erreur);
    AServie->GetHookEcritureDirecte()();
    AServie->Decharger();
  }

  TRef<TGestionnaireInterlocuteurs> FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TRef<TInstanciateurBaseServeur> FInstanciateur = Creer<TInstanciateurBaseServeur>();
};

// A class "6A" of the level "Sixième" with its constraints (7 hours a day at most), and the
// student "Martin" (with his two login records) titled "Mme" (a built-in title) at "3 rue des
// Lilas", made through the tables' checked creations in a base that holds its built-in articles.
inline void AjouterClasseEtEleve(TBaseXiVlt& AXi) {
  TypeNiveau N;
  AXi.Table<TXiNiveau>()->InitialiserContenu(N);
  N.Libelle = u"Sixième";
  TypeContraintesClasse C;
  AXi.Table<TXiContraintesClasse>()->InitialiserContenu(C);
  C.MaxHeuresParJour = 7;
  TypeClasse K;
  AXi.Table<TXiClasse>()->InitialiserContenu(K);
  K.Nom = u"6A";
  K.NumeroNiveau = AXi.Table<TXiNiveau>()->Creer(N);
  K.NumeroContraintes = AXi.Table<TXiContraintesClasse>()->Creer(C);
  ASSERT_NE(AXi.Table<TXiClasse>()->Creer(K), 0u);
  TypeCoordonnees A;
  AXi.Table<TXiCoordonnees>()->InitialiserContenu(A);
  A.Adresse1 = u"3 rue des Lilas";
  TypeEleve E;
  AXi.Table<TXiEleve>()->InitialiserContenu(E);
  E.Nom = u"Martin";
  E.NumeroCivilite = AXi.Table<TXiCivilite>()->ChercherParNom(u"Mme");
  ASSERT_NE(E.NumeroCivilite, 0u);
  E.NumeroCoordonnees = AXi.Table<TXiCoordonnees>()->Creer(A);
  E.NumeroAuthentifiant = CreerAuthentifiant(AXi, u"MARTIN", GAut_Dorvan, GConnex_Eleves);
  E.NumeroAuthentifiantENT = CreerAuthentifiant(AXi, u"ENTMARTIN", GAut_ENT, GConnex_Eleves);
  ASSERT_NE(AXi.Table<TXiEleve>()->Creer(E), 0u);
}

// The base holds what AjouterClasseEtEleve made, beside the built-in empty class only.
inline void VerifierClasseEtEleve(TBaseXiVlt& AXi) {
  auto& Classes = *AXi.Table<TXiClasse>();
  EXPECT_EQ(Classes.NombreArticles(), 2);
  const Cardinal Classe = Classes.ChercherParNomExact(u"6A");
  ASSERT_NE(Classe, 0u);
  ASSERT_NE(Classes.Lire(Classe).NumeroNiveau, 0u);
  EXPECT_EQ(AXi.Table<TXiNiveau>()->Lire(Classes.Lire(Classe).NumeroNiveau).Libelle, u"Sixième");
  EXPECT_EQ(AXi.Table<TXiContraintesClasse>()->Lire(Classes.Lire(Classe).NumeroContraintes).MaxHeuresParJour, 7u);
  auto& Eleves = *AXi.Table<TXiEleve>();
  ASSERT_EQ(Eleves.NombreArticles(), 1);
  const TypeEleve Lu = Eleves.Lire(Eleves.ListeNumerosParIdent().front());
  EXPECT_EQ(Lu.Nom, u"Martin");
  ASSERT_NE(Lu.NumeroCivilite, 0u);
  EXPECT_EQ(AXi.Table<TXiCivilite>()->Lire(Lu.NumeroCivilite).Nom, u"Mme");
  ASSERT_NE(Lu.NumeroCoordonnees, 0u);
  EXPECT_EQ(AXi.Table<TXiCoordonnees>()->Lire(Lu.NumeroCoordonnees).Adresse1, u"3 rue des Lilas");
}

// The guardian "Martin Paul", a baker (a profession that goes with the situation "Marié"), at
// "8 rue Haute" with his two login records, first legal guardian of the student "Martin" as his
// "Père", made through the tables' checked creations after AjouterClasseEtEleve.
inline void AjouterResponsableDEleve(TBaseXiVlt& AXi) {
  const Cardinal Situation = AXi.Table<TXiSituation>()->Creer({0, u"Marié", u"M", u"1"});
  const Cardinal Profession = AXi.Table<TXiProfession>()->Creer({0, u"Boulanger", u"Boul.", u"21"});
  ASSERT_NE(AXi.Table<TXiRelationProfessionSituation>()->Creer({0, Profession, Situation}), 0u);
  TypeCoordonnees A;
  AXi.Table<TXiCoordonnees>()->InitialiserContenu(A);
  A.Adresse1 = u"8 rue Haute";
  TypeResponsable R;
  AXi.Table<TXiResponsable>()->InitialiserContenu(R);
  R.Nom = u"Martin";
  R.Prenoms = u"Paul";
  R.NumeroSituation = Situation;
  R.NumeroProfession = Profession;
  R.NumeroCoordonnees = AXi.Table<TXiCoordonnees>()->Creer(A);
  R.NumeroAuthentifiant = CreerAuthentifiant(AXi, u"PMARTIN", GAut_Dorvan, GConnex_Resp);
  R.NumeroAuthentifiantENT = CreerAuthentifiant(AXi, u"ENTPMARTIN", GAut_ENT, GConnex_Resp);
  const Cardinal Responsable = AXi.Table<TXiResponsable>()->Creer(R);
  ASSERT_NE(Responsable, 0u);
  TypeRelationEleveResponsable L{};
  L.NumeroEleve = AXi.Table<TXiEleve>()->ListeNumerosParIdent().front();
  L.NumeroResponsable = Responsable;
  L.NumeroLienParente = AXi.Table<TXiLienParente>()->Creer({0, u"Père", u"P", u"10"});
  L.ResponsableLegal = 1;
  L.DestinataireBulletin = true;
  ASSERT_NE(AXi.Table<TXiRelationEleveResponsable>()->Creer(L), 0u);
}

// The base holds what AjouterResponsableDEleve made.
inline void VerifierResponsableDEleve(TBaseXiVlt& AXi) {
  auto& Responsables = *AXi.Table<TXiResponsable>();
  ASSERT_EQ(Responsables.NombreArticles(), 1);
  const TypeResponsable R = Responsables.Lire(Responsables.ListeNumerosParIdent().front());
  EXPECT_EQ(R.Prenoms, u"Paul");
  EXPECT_EQ(AXi.Table<TXiCoordonnees>()->Lire(R.NumeroCoordonnees).Adresse1, u"8 rue Haute");
  EXPECT_EQ(AXi.Table<TXiAuthentifiant>()->Lire(R.NumeroAuthentifiant).Login.GetValeur(), u"PMARTIN");
  EXPECT_EQ(AXi.Table<TXiAuthentifiant>()->Lire(R.NumeroAuthentifiantENT).Login.GetValeur(), u"ENTPMARTIN");
  EXPECT_EQ(AXi.Table<TXiProfession>()->Lire(R.NumeroProfession).LibelleLong, u"Boulanger");
  auto& Paires = *AXi.Table<TXiRelationProfessionSituation>();
  ASSERT_EQ(Paires.NombreArticles(), 1);
  EXPECT_EQ(Paires.Lire(Paires.ListeNumerosParIdent().front()).NumeroSituation, R.NumeroSituation);
  auto& Relations = *AXi.Table<TXiRelationEleveResponsable>();
  ASSERT_EQ(Relations.NombreArticles(), 1);
  const TypeRelationEleveResponsable L = Relations.Lire(Relations.ListeNumerosParIdent().front());
  EXPECT_EQ(AXi.Table<TXiEleve>()->Lire(L.NumeroEleve).Nom, u"Martin");
  EXPECT_EQ(L.ResponsableLegal, 1u);
  EXPECT_TRUE(L.DestinataireBulletin);
  EXPECT_EQ(AXi.Table<TXiLienParente>()->Lire(L.NumeroLienParente).LibelleLong, u"Père");
}

}  // namespace qv::test
