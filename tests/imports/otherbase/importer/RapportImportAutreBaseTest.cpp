// What an import from another base says: its closing report from the counters, the message of
// incompatible bases, and the tables an importer declares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/objets/ObjetInterfacable.h"
#include "imports/otherbase/importer/VltImportDonneesD1AutreBase.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace test {

// Stand-ins named as the school's tables (the report knows a table by its class name), and one
// that the report has no name for.
class TXiStage : public TObjetInterfacable {
  // The tests create no instance of this class. They use only the reference from Classe(), passed
  // to the report, the article list and the context dictionary to say which table is meant.
  QV_CLASSE(TXiStage)
};
QV_DEFINIR_CLASSE(TXiStage, TObjetInterfacable)
class TXiProfesseur : public TObjetInterfacable {
  QV_CLASSE(TXiProfesseur)
};
QV_DEFINIR_CLASSE(TXiProfesseur, TObjetInterfacable)
class TXiSanction : public TObjetInterfacable {
  QV_CLASSE(TXiSanction)
};
QV_DEFINIR_CLASSE(TXiSanction, TObjetInterfacable)
class TXiSansNomAuRapport : public TObjetInterfacable {
  QV_CLASSE(TXiSansNomAuRapport)
};
QV_DEFINIR_CLASSE(TXiSansNomAuRapport, TObjetInterfacable)

namespace {

// Converts to UTF-8 so that results compare with the plain literals of the tests and print
// readably when a check fails.
std::string U8R(const String& S) { return StringVersUtf8(S); }

// Every message box shown while it lives, as "title|text".
struct TBoitesCapturees {
  // The former handler is saved in the initialiser list, before the body replaces it; the
  // destructor needs it to put things back.
  TBoitesCapturees() : FAncien(AfficheurMessage()) {
    // The lambda keeps a pointer to this object, so the object must stay where it was built while
    // the handler is installed. A copy would still record into the original.
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*, bool,
                                bool) {
      // Title and text are joined in one string, so a single comparison checks both. An empty
      // title leaves the bar as first character.
      FBoites.push_back(U8R(ATitre) + "|" + U8R(AMessage));
      // Answers as if OK had been pressed, so the caller goes on without waiting for a user.
      return mrOk;
    };
  }
  // Without this, a message shown by a later test would call a lambda whose object is gone.
  ~TBoitesCapturees() { AfficheurMessage() = FAncien; }
  TAfficheurMessage FAncien;
  std::vector<std::string> FBoites;
};

TEST(RapportImportAutreBase, LignesParTableSelonLesCompteurs) {
  struct TCompte {
    const TClasse* Table;
    TypeGenreNotification Genre;
    int Nombre;
  };
  struct TCas {
    const char* Nom;
    // The tables named to the report, in the order their lines are expected.
    std::vector<const TClasse*> Affichees;
    // Increments to replay, in this order. A table may appear here without being in Affichees,
    // which is how the general sentences are reached.
    std::vector<TCompte> Comptes;
    const char* Attendu;
  };
  const TClasse* Stage = &TXiStage::Classe();
  const TClasse* Prof = &TXiProfesseur::Classe();
  const TClasse* Sanction = &TXiSanction::Classe();
  const TClasse* SansNom = &TXiSansNomAuRapport::Classe();
  // Lines follow the order of the named tables, then creation before error, whatever the order of
  // the increments: the sanction case counts its error first and still reads it last. When
  // something was counted but no line can name it, a general sentence replaces the lines, and it
  // differs for an error.
  const TCas Cas[] = {
      {"no counter changed", {Stage}, {}, "Aucune donnée n'a été importée."},
      {"one creation: singular", {Stage}, {{Stage, IAB_Creation, 1}}, "1 stage a été importé\r\n"},
      {"two errors: plural", {Prof}, {{Prof, IAB_Erreur, 2}}, "2 professeurs n'ont pu être importés.\r\n"},
      {"feminine, the three lines in their order, 0 gives none",
       {Sanction},
       {{Sanction, IAB_Erreur, 1}, {Sanction, IAB_Creation, 3}},
       "3 sanctions ont été importées\r\n1 sanction n'a pu être importée\r\n"},
      {"tables in the order they were named",
       {Prof, Stage},
       {{Stage, IAB_Modification, 2}, {Prof, IAB_Modification, 1}},
       "1 professeur a été modifié\r\n2 stages ont été modifiés.\r\n"},
      {"only tables not named", {Stage}, {{Prof, IAB_Creation, 4}}, "Les données ont été importées."},
      {"a named table without a name", {SansNom}, {{SansNom, IAB_Creation, 1}}, "Les données ont été importées."},
      {"an error in a table without a name",
       {SansNom},
       {{SansNom, IAB_Erreur, 1}},
       "Une erreur est survenue lors de l'importation des données.\r\n"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A new report for each case, so no counter or named table carries over from the one before.
    TInformationsImportations R;
    for (const TClasse* T : C.Affichees) {
      R.AjouterTableAAfficher(*T);
      R.AjouterTableAAfficher(*T);  // named once
    }
    for (const TCompte& K : C.Comptes)
      for (int I = 0; I < K.Nombre; ++I) {
        // Any kind other than creation and modification falls into the error counter, so a case
        // using a new kind needs its own branch here.
        if (K.Genre == IAB_Creation) R.IncrementerCompteurCreation(*K.Table);
        else if (K.Genre == IAB_Modification) R.IncrementerCompteurModification(*K.Table);
        else R.IncrementerCompteurErreur(*K.Table);
      }
    EXPECT_EQ(U8R(R.MessageImportation()), C.Attendu);
  }
}

TEST(RapportImportAutreBase, LeTexteSuitLesCompteursEtSAfficheAvecSonTitre) {
  // Installed before anything is displayed, so that the box lands in FBoites.
  TBoitesCapturees Boites;
  TInformationsImportations R;
  R.AjouterTableAAfficher(TXiStage::Classe());
  R.SetTitreMessageImportation(u"Import des stages");
  R.SetTitreMessageImportation(u"");  // an empty title changes nothing
  R.IncrementerCompteurCreation(TXiStage::Classe());
  // Reading the text here, before the error is counted, makes the later check meaningful: the
  // displayed text must gain a second line.
  EXPECT_EQ(U8R(R.MessageImportation()), "1 stage a été importé\r\n");
  // Built again after a later change.
  R.IncrementerCompteurErreur(TXiStage::Classe());
  R.AfficherMessageImportation();
  // ASSERT rather than EXPECT, because the next line reads element 0.
  ASSERT_EQ(Boites.FBoites.size(), 1u);
  EXPECT_EQ(Boites.FBoites[0], "Import des stages|1 stage a été importé\r\n1 stage n'a pu être importé\r\n");
  // The total counts errors only: one creation and one error give 1.
  EXPECT_EQ(R.NombreErreursTotal(), 1u);
}

TEST(RapportImportAutreBase, NomsDesTablesEtPhrases) {
  TDictionnaireTableChaineNom Noms;
  // Genre is written by the lookup: the caller gets the gender along with the name, to choose the
  // matching phrase.
  TypeGenre Genre = Masculin;
  EXPECT_EQ(U8R(Noms.ChaineNomTable(u"TXiPilierDeCompetence", Pluriel, Genre)), "piliers de compétences");
  EXPECT_EQ(Genre, Masculin);
  EXPECT_EQ(U8R(Noms.ChaineNomTable(u"TXiAbsenceEleve", Singulier, Genre)), "absence");
  EXPECT_EQ(Genre, Feminin);
  // Set back to Masculin so that the Feminin expected below must come from the lookup of the
  // unknown table, not remain from "absence".
  Genre = Masculin;
  EXPECT_EQ(Noms.ChaineNomTable(u"TXiInconnue", Singulier, Genre), u"");
  EXPECT_EQ(Genre, Feminin);
  EXPECT_EQ(U8R(TDictionnaireChaineAvecGenreNombre::GetChaine(Feminin, Pluriel, IAB_Modification)), "ont été modifiées");
  EXPECT_EQ(U8R(TDictionnaireChaineAvecGenreNombre::GetChaine(Masculin, Singulier, IAB_Erreur)), "n'a pu être importé");
}

TEST(ErreursImportAutreBase, TexteSelonLesErreurs) {
  const std::string Entete = "La base d'où proviennent les éléments à importer n'a pas les mêmes paramètres que votre base :\r\n";
  const std::string Fin = "L'import des données est impossible.";
  const std::string Copie =
      "La base contenant les éléments à importer n'est pas une copie de votre base de données.\r\n"
      "L'import des données entre ces 2 bases n'est possible qu'avec les fichiers DBF.";
  struct TCas {
    const char* Nom;
    TypeErreursImportAutreBase Erreurs;
    std::string Attendu;
  };
  // The sets are written out of order on purpose: the text keeps its own order of lines and of
  // grid items. Two values override the rest: the base in use empties the text, and another base
  // replaces header, lines and ending with the copy message.
  const TCas Cas[] = {
      {"none", {}, ""},
      {"the base in use says nothing", {E_BaseEnCoursDUtilisation, E_PremiereDate}, ""},
      {"another base: the copy message alone", {E_IdentificateurBase, E_PremiereHeure, E_JoursFeries}, Copie},
      {"one grid item alone between the parentheses", {E_PlacesParHeure},
       Entete + "- La grille horaire est définie autrement (places par heure).\r\n" + Fin},
      {"grid items in their order, a comma without space",
       {E_PlaceMiJournee, E_PremiereHeure, E_HeuresParJour},
       Entete + "- La grille horaire est définie autrement (première heure,heures par jour,place mi-journée).\r\n" + Fin},
      {"working days and half-days on one line",
       {E_JoursOuvres, E_DemiJourneesOuvrees},
       Entete + "- Les jours et 1/2 journées ouvrés sont différents.\r\n" + Fin},
      {"every line in its order",
       {E_JoursFeries, E_PremiereDate, E_JoursOuvres, E_PremiereHeure},
       Entete + "- La grille horaire est définie autrement (première heure).\r\n- La première date est différente.\r\n"
                "- Les jours fériés sont différents.\r\n- Les jours et 1/2 journées ouvrés sont différents.\r\n" + Fin},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(U8R(TexteErreursImportAutreBase(C.Erreurs)), C.Attendu);
  }
  TBoitesCapturees Boites;
  AfficherErreursImportAutreBase({});
  AfficherErreursImportAutreBase({E_PremiereDate});
  // Two calls and one box: the call with the empty set showed nothing.
  ASSERT_EQ(Boites.FBoites.size(), 1u) << "nothing shown for an empty set";
  EXPECT_EQ(Boites.FBoites[0], "|" + Entete + "- La première date est différente.\r\n" + Fin);
}

TEST(ErreursImportAutreBase, UnBitParValeurSurSeizeBits) {
  const TypeErreursImportAutreBase E{E_PlaceMiJournee, E_IdentificateurBase};
  // 0x0201 is bits 0 and 9, one for each value in the set. Bit 9 does not fit in one byte, and
  // moving either value in its enumeration would change this number.
  EXPECT_EQ(E.Bits(), 0x0201);
  EXPECT_TRUE(E.Contient(E_IdentificateurBase));
  EXPECT_FALSE(E.Contient(E_PremiereHeure));
}

TEST(ListeArticlesAImporter, EnsemblesParTable) {
  TListeArticlesAImporter L;
  // A table that never received a reference reads as an empty set.
  EXPECT_EQ(L.GetReferences(TXiStage::Classe()).Count(), 0);
  L.AjouterReference(TXiStage::Classe(), 5);
  L.AjouterReference(TXiStage::Classe(), 2);
  L.EnleverReference(TXiProfesseur::Classe(), 2);  // no set: nothing
  // Added as 5 then 2, read back in ascending order. The 2 is still there although 2 was removed
  // for the other table, since each table has its own set.
  EXPECT_EQ(L.GetReferences(TXiStage::Classe()).GetTableau(), (std::vector<Cardinal>{2, 5}));
  TypeEnsembleCardinal Autres;
  Autres.AjouterTableau({9, 7});
  // Had the sets been merged, 2 and 5 would remain beside 7 in the final check.
  L.AjouterReferences(TXiStage::Classe(), Autres);  // replaced
  L.EnleverReference(TXiStage::Classe(), 9);
  EXPECT_EQ(L.GetReferences(TXiStage::Classe()).GetTableau(), (std::vector<Cardinal>{7}));

  TDictionnaireContexteImportation C;
  // A table without a context answers false to both questions.
  EXPECT_FALSE(C.EstCreationTotal(TXiStage::Classe()));
  EXPECT_FALSE(C.EstMisAJour(TXiStage::Classe()));
  C.AjouterContexte(TXiStage::Classe(), IABCI_CreationTotal);
  C.AjouterContexte(TXiProfesseur::Classe(), IABCI_MiseAJour);
  EXPECT_TRUE(C.EstCreationTotal(TXiStage::Classe()));
  EXPECT_FALSE(C.EstMisAJour(TXiStage::Classe()));
  EXPECT_TRUE(C.EstMisAJour(TXiProfesseur::Classe()));
}

}  // namespace
}  // namespace test
}  // namespace qv
