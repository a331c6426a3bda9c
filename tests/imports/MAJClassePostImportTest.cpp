// The class and group changes after an import: the rows a pupil's changes make, their
// preparation (the timetabling product's groups turned into the base's, the changes that change
// nothing dropped), the cases where nothing is shown, the texts, and the three passes of the
// application with a refused call reported.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/people/ServicesRelationRessourceEleveEssai.h"

#include <map>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/DateHeure.h"
#include "imports/MAJClassePostImport.h"
#include "imports/bases/ImportEnCours.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {
namespace test {
namespace {

// The memberships' service, refusing to put anyone into the group FRefuse.
class TRelationsRefusant : public TServiceRelationRessourceEleveEssai {
 public:
  using TServiceRelationRessourceEleveEssai::TServiceRelationRessourceEleveEssai;
  void AjouterEleveAuGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) override {
    if (AGroupe == FRefuse) throw Exception(u"groupe fermé");
    TServiceRelationRessourceEleveEssai::AjouterEleveAuGroupe(AEleve, AGroupe, ADebut, AFin);
  }
  Cardinal FRefuse = 0;
};

struct TProduitEssai : ITablesProduitMAJClasse {
  std::map<Cardinal, Cardinal> Classes, Groupes;  // product record -> base ident
  std::vector<Integer> Alertes;
  Cardinal IdentClasseVLT(Cardinal N) override { return Classes.count(N) ? Classes[N] : 0; }
  Cardinal IdentGroupeVLT(Cardinal N) override { return Groupes.count(N) ? Groupes[N] : 0; }
  void AjouterMessageDAlerteImportAutoKrT(Integer A) override { Alertes.push_back(A); }
};

const TDateTime F = EncodeDate(2010, 9, 1), L = EncodeDate(2011, 7, 5);

class MAJClassePostImport : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FRelations = Creer<TRelationsRefusant>(&FEnvironnement->FListe, FBase);
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, L, F);
    // Record 1 of classes and groups stands for none.
    NouveauGroupe(u"");
    NouvelleClasse(u"");
    CreerTablesMAJClassePostImport();
    FAncienProduit = DefinirTablesProduitMAJClasse(&FProduit);
    FAncienAfficheur = DefinirAfficheurMAJClassePostImport([this](const TContexteMAJClassePostImport& C) {
      FContextes.push_back(C);
      return Integer(1);
    });
  }
  void TearDown() override {
    DefinirAfficheurMAJClassePostImport(FAncienAfficheur);
    DefinirTablesProduitMAJClasse(FAncienProduit);
    LibererTablesMAJClassePostImport();
    GenreImportEnCours = cGenreImportAucun;
    BaseCourante::TearDown();
  }
  Cardinal NouveauGroupe(const String& ANom) {
    TypeGroupe G{};
    G.Ident = 500 + FBase->Table<TXiGroupe>()->NombreArticles();
    G.NomKRT = G.NomVELTRAC = ANom;
    return FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  }
  Cardinal NouvelleClasse(const String& ANom) {
    TypeClasse K{};
    K.Ident = 600 + FBase->Table<TXiClasse>()->NombreArticles();
    K.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  Cardinal IdentGroupe(Cardinal N) { return FBase->Table<TXiGroupe>()->IdentDeNumero(N); }
  Cardinal IdentEleve(Cardinal N) { return FBase->Table<TXiEleve>()->IdentDeNumero(N); }
  // The pupil's changes, written as the importers write them.
  void Changements(Cardinal AEleve, const std::vector<Cardinal>& AEntrees, const std::vector<Cardinal>& AEntreesKrT,
                   const std::vector<Cardinal>& ASorties) {
    ASSERT_TRUE(FBase->Table<TXiEleve>()->Courant().Acceder(AEleve));
    const auto Ensemble = [](const std::vector<Cardinal>& A) {
      TypeEnsembleCardinal E;
      E.AjouterTableau(A);
      return E;
    };
    AjouterChangementsEleve(Ensemble(AEntrees), Ensemble(AEntreesKrT), Ensemble(ASorties));
  }
  void ChangementClasse(Cardinal AEleve, Cardinal AAncienne, Cardinal ANouvelle, TDateTime AEntree) {
    TypeMAJClassePostImport R{};
    R.IdentEleveVLT = IdentEleve(AEleve);
    R.RessourceClasse = true;
    R.NumeroOldRessource = AAncienne;
    R.NumeroNewRessource = ANouvelle;
    R.DateEntree = R.DateMinEntree = AEntree;
    TableMAJClassePostImport()->Creer(R);
  }
  // The rows in the list's order: 'T' for a title, else old -> new.
  std::vector<std::pair<Cardinal, Cardinal>> Lignes() {
    std::vector<std::pair<Cardinal, Cardinal>> R;
    for (Cardinal N : LignesMAJClassePostImport()) {
      const TypeMAJClassePostImport Ligne = TableMAJClassePostImport()->Lire(N);
      R.emplace_back(Ligne.EnLigneTitre ? 9999 : Ligne.NumeroOldRessource, Ligne.EnLigneTitre ? 9999 : Ligne.NumeroNewRessource);
    }
    return R;
  }

  TRef<TRelationsRefusant> FRelations;
  TProduitEssai FProduit;
  ITablesProduitMAJClasse* FAncienProduit = nullptr;
  TAfficheurMAJClassePostImport FAncienAfficheur;
  std::vector<TContexteMAJClassePostImport> FContextes;
};

using P = std::pair<Cardinal, Cardinal>;
constexpr Cardinal T = 9999;

// The product group standing for the group left changes nothing: no row, no title, nothing shown.
TEST_F(MAJClassePostImport, LeGroupeDuProduitQuiRemplaceLeGroupeQuitteNeLaissePasDeLigne) {
  const Cardinal E = Eleve(u"Alpha"), G1 = NouveauGroupe(u"G1");
  FProduit.Groupes[77] = IdentGroupe(G1);
  Changements(E, {}, {77}, {G1});
  ASSERT_EQ(NombreLignesMAJClassePostImport(), 2);
  EXPECT_EQ(AfficherMAJClassePostImport(0, 2, false), 2);
  EXPECT_EQ(NombreLignesMAJClassePostImport(), 0);
  EXPECT_TRUE(FContextes.empty());
}

// Rows pair the sets in order, a product group taking the next group left; the preparation
// replaces the product's groups, keeps the leaving part when the pupil is already in the group
// entered, and takes the group entered out of another row that leaves it.
TEST_F(MAJClassePostImport, LignesDesChangementsDeGroupe) {
  const Cardinal E = Eleve(u"Alpha");
  const Cardinal G1 = NouveauGroupe(u"G1"), G2 = NouveauGroupe(u"G2"), G3 = NouveauGroupe(u"G3"), G4 = NouveauGroupe(u"G4"), G5 = NouveauGroupe(u"G5");
  FProduit.Groupes[71] = IdentGroupe(G5);
  FProduit.Groupes[73] = IdentGroupe(G3);
  struct TCas {
    const char* Nom;
    std::vector<Cardinal> Entrees, EntreesKrT, Sorties;
    bool DejaDansG5;
    std::vector<P> Attendu;
  };
  const TCas Cas[] = {
      {"trois sorties, une entrée, une entrée du produit", {G4}, {71}, {G1, G2, G3}, false,
       {{T, T}, {G1, G4}, {G2, G5}, {G3, 0}}},
      {"déjà dans le groupe du produit", {G4}, {71}, {G1, G2, G3}, true, {{T, T}, {G1, G4}, {G2, 0}, {G3, 0}}},
      {"le groupe entré n'est plus quitté", {}, {73}, {G1, G3}, false, {{T, T}, {G1, G3}}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    CreerTablesMAJClassePostImport();
    if (C.DejaDansG5) Membre(E, Groupe, G5, 0, DateSansFin);
    Changements(E, C.Entrees, C.EntreesKrT, C.Sorties);
    PreparerMAJClassePostImport();
    std::vector<P> Attendu = C.Attendu;
    std::sort(Attendu.begin() + 1, Attendu.end());
    EXPECT_EQ(Lignes(), Attendu);
    EXPECT_TRUE(QueDesChangementsDeGroupe());
    EXPECT_FALSE(QueDesChangementsDeClasse());
  }
}

// Nothing is shown during the automatic product import (an alert instead) nor without a screen
// (journalled); the screen otherwise gets the source and the kind of change.
TEST_F(MAJClassePostImport, QuandLEcranNEstPasMontre) {
  const Cardinal E = Eleve(u"Alpha"), G1 = NouveauGroupe(u"G1"), G2 = NouveauGroupe(u"G2");
  const auto Remplir = [&] {
    CreerTablesMAJClassePostImport();
    Changements(E, {G2}, {}, {G1});
  };
  Remplir();
  GenreImportEnCours = cGenreImportMAJAutoCoursKRT;
  EXPECT_EQ(AfficherMAJClassePostImport(cGenreImportMAJAutoCoursKRT, 2, false), 2);
  EXPECT_EQ(FProduit.Alertes, std::vector<Integer>{cMessageIA_ChgtClasse});
  EXPECT_TRUE(FContextes.empty());
  Remplir();  // a text file read during it is shown
  EXPECT_EQ(AfficherMAJClassePostImport(0, 2, true), 1);
  ASSERT_EQ(FContextes.size(), 1u);
  EXPECT_TRUE(FContextes[0].SeulementGroupes);
  EXPECT_TRUE(FContextes[0].DepuisFichier);
  GenreImportEnCours = cGenreImportAucun;

  Remplir();
  DefinirAfficheurMAJClassePostImport({});
  std::vector<String> Journal;
  const TAfficheurMessages Ancien = DefinirAfficheurMessages(
      [&](const String&, const String& AMessage, TypeGenreMessage) { Journal.push_back(AMessage); });
  EXPECT_EQ(AfficherMAJClassePostImport(0, 0, false), 2);
  DefinirAfficheurMessages(Ancien);
  ASSERT_EQ(Journal.size(), 1u);
  EXPECT_NE(Journal[0].find(u"rien n'est changé"), String::npos);
  EXPECT_TRUE(FRelations->Appels().empty());
}

TEST(MAJClassePostImportTextes, SelonLaSourceEtLesChangements) {
  struct TCas {
    TContexteMAJClassePostImport C;
    const char16_t *Caption, *Label2, *Entete;
  };
  TContexteMAJClassePostImport Sconet, Fichier, Zq, Krt, Gep;
  Sconet.SourceImport = 0;
  Sconet.SeulementClasses = true;
  Fichier.DepuisFichier = true;
  Fichier.SeulementGroupes = true;
  Zq.Origine = 6;
  Gep.DepuisGEP = true;
  Gep.SeulementClasses = true;
  for (const TCas& X : {
           TCas{Sconet, u"Mise à jour des classes et des groupes depuis Sconet",
                u" Sélectionnez les élèves pour lesquels vous souhaitez affecter la classe lue dans Sconet", u"SCONET"},
           TCas{Fichier, u"Mise à jour des classes et des groupes depuis un fichier ASCII",
                u" Sélectionnez les élèves pour lesquels vous souhaitez affecter le groupe lu dans le fichier", u"Fichier"},
           TCas{Zq, u"Mise à jour des classes et des groupes depuis Zelmorantique",
                u" Cochez les élèves pour lesquels vous souhaitez affecter la classe ou groupe lue dans Zelmorantique",
                u"ZELMOMORANTIQUE"},
           TCas{Krt, u"Mise à jour des classes et des groupes depuis KRT",
                u" Cochez les élèves pour lesquels vous souhaitez affecter la classe ou groupe lue dans KRT", u"KRT"},
           TCas{Gep, u"Mise à jour des classes et des groupes depuis GEP",
                u" Cochez les élèves pour lesquels vous souhaitez affecter la classe ou groupe lue dans GEP", u"GEP"},
       }) {
    EXPECT_EQ(X.C.Caption(), X.Caption);
    EXPECT_EQ(X.C.Label2(), X.Label2);
    EXPECT_EQ(X.C.EnteteSource(), X.Entete);
  }
  EXPECT_EQ(Sconet.MessageValidation(0), u"Aucun élève ne va changer de classe après la mise à jour. Voulez-vous continuer ?");
  EXPECT_EQ(Krt.MessageValidation(3),
            u"3 élèves vont changer de classe et/ou groupe après la mise à jour. Voulez-vous continuer ?");
  EXPECT_EQ(Fichier.Label1(), u" Après mise à jour, VELTRAC  a détecté des changements de groupes");
}

// The selected pupils' changes in three passes (groups left, classes, groups entered), a group
// without test left over the whole year; a refused call reported, the others made; an
// unselected pupil untouched.
TEST_F(MAJClassePostImport, TroisPassesEtUnRefus) {
  const Cardinal A = Eleve(u"Alpha"), B = Eleve(u"Beta"), C = Eleve(u"Gamma");
  const Cardinal G1 = NouveauGroupe(u"G1"), G2 = NouveauGroupe(u"G2"), G3 = NouveauGroupe(u"G3");
  const Cardinal K1 = NouvelleClasse(u"3A"), K2 = NouvelleClasse(u"3B");
  FRelations->FRefuse = G3;
  Changements(A, {G2}, {}, {G1});
  ChangementClasse(A, K1, K2, F + 10);
  Changements(B, {G3}, {}, {});
  Changements(C, {G2}, {}, {G1});
  PreparerMAJClassePostImport();
  EXPECT_EQ(NombreElevesMAJClassePostImport(), 3);
  SelectionnerToutMAJClassePostImport(true);
  InverserSelectionEleveMAJClassePostImport(IdentEleve(C));
  EXPECT_EQ(NombreElevesSelectionnesMAJClassePostImport(), 2);

  Integer Avances = 0;
  const TBilanMAJClassePostImport Bilan = AppliquerMAJClassePostImport([&] { ++Avances; });
  const std::vector<TAppelEnregistre> Attendus = {
      {u"SupprimerEleveDuGroupe", {double(A), double(G1), F, L}},
      {u"AffecterEleveALaClasse", {double(A), double(K2), F + 10, L}},
      {u"AjouterEleveAuGroupe", {double(A), double(G2), F, L}},
      {u"AjouterEleveAuGroupe", {double(B), double(G3), F, L}},
  };
  std::vector<TAppelEnregistre> Recus = FRelations->Appels();
  // The refused call raised before it was recorded.
  EXPECT_EQ(Recus, std::vector<TAppelEnregistre>(Attendus.begin(), Attendus.end() - 1));
  EXPECT_EQ(Bilan.Appliques, 3);
  EXPECT_EQ(Avances, 4);
  ASSERT_EQ(Bilan.Echecs.size(), 1u);
  EXPECT_NE(Bilan.Echecs[0].find(u"groupe fermé"), String::npos);
  EXPECT_NE(Bilan.Echecs[0].find(u"Beta"), String::npos);
  EXPECT_NE(Bilan.Message().find(u"1 changement(s)"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
