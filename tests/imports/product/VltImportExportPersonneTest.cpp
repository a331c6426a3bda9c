// The guardians', staff's, inspectors' and teachers' imports over the current school base: the
// person found or created, only what the row maps and fills changed, logins and passwords
// stored ciphered and never reported.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "imports/product/VltImportExportPersonne.h"
#include "imports/product/VltImportExportProfesseur.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "tests/imports/product/ImportDeTexte.h"

namespace qv {
namespace test {

class ImportPersonnes : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    ArticleEssai<TXiAutorisationProfesseur>(*FBase, FIdent, [](TypeAutorisationProfesseur& P) {
      P.Libelle = u"Profil 1";
      P.OrigineCreation = OCAPr_Pre_Profil1;
    });
  }
  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  template <class TImport>
  TResultatImportTexte Importer(StringView ATexte, std::initializer_list<std::pair<Integer, const char16_t*>> AColonnes,
                                Boolean ASimulation = false) {
    auto Import = TImportExport::Creer<TImport>();
    return ImporterTexte(*Import, ATexte, AColonnes, ASimulation);
  }
  Cardinal Civilite(const String& ANom) { return Table<TXiCivilite>().ChercherParNom(ANom); }
  // The person's own login record.
  template <class TRequetes>
  TypeAuthentifiant Authentifiant(Cardinal APersonne) {
    TypeAuthentifiant A;
    FBase->Requetes<TRequetes>()->LireAuthentifiant(APersonne, A);
    return A;
  }
  Cardinal FIdent = 9000;
};

namespace {

// Two rows of one guardian's names and first address line under two titles: the first creates
// him with his title, the second finds him without it and changes it. A row of the names alone
// of a guardian without address changes nothing.
TEST_F(ImportPersonnes, ResponsablesParNomsTitreEtAdresse) {
  const std::initializer_list<std::pair<Integer, const char16_t*>> Colonnes = {
      {1, u"CIVILITE"}, {2, u"NOM"}, {3, u"PRENOM"}, {4, u"COORD~ADRESSE1"}};
  TResultatImportTexte R = Importer<TImportResponsable>(
      u"M.\tMARTIN\tJean\t1 rue Haute\n"
      u"Mme\tMARTIN\tJean\t1 rue Haute\n",
      Colonnes);
  EXPECT_EQ(R.NbAcceptees, 2);
  auto& Responsables = Table<TXiResponsable>();
  ASSERT_EQ(Responsables.NombreArticles(), 1);
  const Cardinal Martin = Responsables.ListeNumeros()[0];
  EXPECT_EQ(Responsables.Lire(Martin).NumeroCivilite, Civilite(u"Mme"));
  EXPECT_NE(R.Rapport.find(u"Un responsable a été ajouté"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"Un responsable a été modifié"), String::npos);
  EXPECT_NE(R.Rapport.find(u"2 civilités ont été ajoutées"), String::npos);

  Responsable(u"LEROY", u"Anne");
  R = Importer<TImportResponsable>(u"LEROY\tAnne\n", {{1, u"NOM"}, {2, u"PRENOM"}});
  EXPECT_EQ(R.NbAcceptees, 1);
  EXPECT_EQ(Responsables.NombreArticles(), 2);
  EXPECT_EQ(R.Rapport, u"Aucune nouvelle donnée n'a été importée");
}

// A guardian's situation and profession found or created by label; his login trimmed and
// upper-cased, his password upper-cased, both stored ciphered and in no report.
TEST_F(ImportPersonnes, ResponsableSituationProfessionIdentifiants) {
  const TResultatImportTexte R = Importer<TImportResponsable>(
      u"DURAND\tLuc\tMarié\tBoulanger\t  ldurand \tsecret7\n",
      {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"SITUATION"}, {4, u"PROFESSION"}, {5, u"UID"}, {6, u"MDP"}});
  EXPECT_EQ(R.NbAcceptees, 1);
  auto& Responsables = Table<TXiResponsable>();
  ASSERT_EQ(Responsables.NombreArticles(), 1);
  const TypeResponsable Durand = Responsables.Lire(Responsables.ListeNumeros()[0]);
  EXPECT_NE(Durand.NumeroSituation, 0u);
  EXPECT_NE(Durand.NumeroProfession, 0u);
  const TypeAuthentifiant A = Authentifiant<TRequetesAuthentifiantResponsable>(Responsables.ListeNumeros()[0]);
  EXPECT_EQ(A.Login.GetValeur(), u"LDURAND");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"SECRET7");
  EXPECT_FALSE(A.MasquerMDP);
  EXPECT_NE(R.Rapport.find(u"Une situation a été ajoutée"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"Une profession a été ajoutée"), String::npos);
  for (const char16_t* Secret : {u"secret7", u"SECRET7", u"ldurand", u"LDURAND"})
    EXPECT_EQ(R.Rapport.find(Secret), String::npos) << StringVersUtf8(Secret);
}

// A member of staff named without first name is the only one of that surname; his title,
// function, sanction right and address are written and counted once (the town created); his
// password upper-cased.
TEST_F(ImportPersonnes, Personnels) {
  Boolean Cree = false;
  const Cardinal Petit = ChercherOuCreerPersonnelImport(u"PETIT", u"Anne", Cree);
  ASSERT_NE(Petit, 0u);
  const String Fichier =
      u"PETIT\t\tMme\tDocumentaliste\tOui\tmotdepasse\t3 place Verte\tNANTES\n"
      u"GRAND\tPaul\t\t\tNon\t\t\t\n";
  const std::initializer_list<std::pair<Integer, const char16_t*>> Colonnes = {
      {1, u"NOM"},      {2, u"PRENOM"}, {3, u"CIVILITE"},       {4, u"FONCTION"},
      {5, u"SANCTION"}, {6, u"MDP"},    {7, u"COORD~ADRESSE1"}, {8, u"COORD~VILLE"}};
  const TResultatImportTexte R = Importer<TImportPersonnel>(Fichier, Colonnes);
  EXPECT_EQ(R.NbAcceptees, 2);
  auto& Personnels = Table<TXiPersonnel>();
  EXPECT_EQ(Personnels.NombreArticles(), 2);
  const TypePersonnel P = Personnels.Lire(Petit);
  EXPECT_EQ(P.NumeroCivilite, Civilite(u"Mme"));
  ASSERT_NE(P.NumeroFonction, 0u);
  EXPECT_EQ(Table<TXiFonctionPersonnel>().Lire(P.NumeroFonction).Nom, u"Documentaliste");
  EXPECT_TRUE(P.AutoriseSanction);
  ASSERT_NE(P.NumeroCoordonnees, 0u);
  const TypeCoordonnees Adresse = Table<TXiCoordonnees>().Lire(P.NumeroCoordonnees);
  EXPECT_EQ(Adresse.Adresse1, u"3 place Verte");
  EXPECT_NE(Adresse.NumeroVille, 0u);
  EXPECT_EQ(Authentifiant<TRequetesAuthentifiantPersonnel>(Petit).MotDePasse.GetValeur(), u"MOTDEPASSE");
  EXPECT_NE(R.Rapport.find(u"Un membre du personnel a été ajouté"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"Un membre du personnel a été modifié"), String::npos);
  EXPECT_NE(R.Rapport.find(u"Une fonction a été ajoutée"), String::npos);
  EXPECT_NE(R.Rapport.find(u"Une ville a été ajoutée"), String::npos);
  // The same file again: found, nothing changed.
  EXPECT_EQ(Importer<TImportPersonnel>(Fichier, Colonnes).Rapport, u"Aucune nouvelle donnée n'a été importée");
}

// An inspector's login and password go into his own login record.
TEST_F(ImportPersonnes, InspecteurIdentifiants) {
  const TResultatImportTexte R =
      Importer<TImportInspecteur>(u"LEBLANC\tMarc\tmleblanc\tpasse\n", {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"UID"}, {4, u"MDP"}});
  EXPECT_EQ(R.NbAcceptees, 1);
  auto& Inspecteurs = Table<TXiInspecteurPedagogique>();
  ASSERT_EQ(Inspecteurs.NombreArticles(), 1);
  const TypeAuthentifiant A = Authentifiant<TRequetesAuthentifiantInspecteur>(Inspecteurs.ListeNumeros()[0]);
  EXPECT_EQ(A.Login.GetValeur(), u"MLEBLANC");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"PASSE");
  EXPECT_NE(R.Rapport.find(u"Un Inspecteur pédagogique a été ajouté"), String::npos) << StringVersUtf8(R.Rapport);
}

// A teacher named without first name is the only one of that surname; the discipline comes from
// its code column before the code-and-label column; his families are filed and counted, his login
// and password stored ciphered, upper-cased, and not counted; one named with another first name
// than a teacher's is another teacher.
TEST_F(ImportPersonnes, Professeurs) {
  Boolean Cree = false;
  const Cardinal Dupont = ChercherOuCreerProfesseurImport(u"DUPONT", u"Jean", Cree);
  const Cardinal Blanc = ChercherOuCreerProfesseurImport(u"BLANC", u"", Cree);
  ASSERT_NE(Dupont, 0u);
  ASSERT_NE(Blanc, 0u);
  const TResultatImportTexte R = Importer<TImportProfesseur>(
      u"DUPONT\tJean\tL1300\tLettres\tM1000 Maths\t<Options> Latin\tNUM1\tjdupont\tPasse1\n"
      u"BLANC\t\t\t\tH0100 Histoire géo\t\t\t\t\n",
      {{1, u"NOM"},
       {2, u"PRENOM"},
       {3, u"DISCOMP~DISCCODE"},
       {4, u"DISCOMP~DISCLIB"},
       {5, u"DISCCL"},
       {6, u"FAMILLES"},
       {7, u"NUMEN"},
       {8, u"UID"},
       {9, u"MDP"}});
  EXPECT_EQ(R.NbAcceptees, 2);
  auto& Professeurs = Table<TXiProfesseur>();
  auto& Disciplines = Table<TXiDiscipline>();
  const TypeProfesseur D = Professeurs.Lire(Dupont);
  EXPECT_EQ(D.Prenom, u"Jean");
  ASSERT_NE(D.NumeroDiscipline, 0u);
  EXPECT_EQ(Disciplines.Lire(D.NumeroDiscipline).Nom, u"L1300");
  EXPECT_EQ(D.NUMEN, u"NUM1");
  const TypeAuthentifiant A = Authentifiant<TRequetesAuthentifiantProfesseur>(Dupont);
  EXPECT_EQ(A.Login.GetValeur(), u"JDUPONT");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"PASSE1");
  const TypeProfesseur B = Professeurs.Lire(Blanc);
  ASSERT_NE(B.NumeroDiscipline, 0u);
  EXPECT_EQ(Disciplines.Lire(B.NumeroDiscipline).Nom, u"H0100");
  EXPECT_EQ(Disciplines.Lire(B.NumeroDiscipline).Libelle, u"Histoire géo");
  EXPECT_EQ(Disciplines.NombreArticles(), 2) << "M1000 is not created";
  EXPECT_NE(R.Rapport.find(u"2 modifications ont été réalisées sur les professeurs"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"Une famille a été ajoutée"), String::npos);
  EXPECT_NE(R.Rapport.find(u"Une rubrique a été ajoutée"), String::npos);
  EXPECT_NE(R.Rapport.find(u"2 Disciplines ont été ajoutées"), String::npos);

  // Another first name for a teacher who has one: kept, nothing counted.
  const TResultatImportTexte Encore = Importer<TImportProfesseur>(u"DUPONT\tJacques\n", {{1, u"NOM"}, {2, u"PRENOM"}});
  EXPECT_EQ(Professeurs.Lire(Dupont).Prenom, u"Jean");
  EXPECT_NE(Encore.Rapport.find(u"Un professeur a été ajouté"), String::npos) << "\"DUPONT Jacques\" is another teacher";
}

// A teacher who can be neither found nor created refuses his row, and the file goes on: in a
// base without the teachers' built-in articles the teachers' service refuses a new teacher.
class ImportProfesseursSansDefauts : public BaseCourante {};

TEST_F(ImportProfesseursSansDefauts, ProfesseurNiTrouveNiCree) {
  Cardinal Ident = 9000;
  const Cardinal Dupont = ArticleEssai<TXiProfesseur>(*FBase, Ident, [](TypeProfesseur& P) {
    P.Nom = u"DUPONT";
    P.Prenom = u"Jean";
  });
  auto Import = TImportExport::Creer<TImportProfesseur>();
  const TResultatImportTexte R =
      ImporterTexte(*Import, u"NOUVEAU\tPaul\t1111\nDUPONT\tJean\t2222\n", {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"NUMEN"}});
  EXPECT_EQ(R.Refusees, (std::vector<Integer>{1}));
  EXPECT_EQ(R.NbAcceptees, 1);
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(Dupont).NUMEN, u"2222");
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->NombreArticles(), 1) << "nothing left of the refused creation";
}

// In a preview no person is looked up, created or changed.
TEST_F(ImportPersonnes, ApercuSansEffet) {
  const String Ligne = u"NOIR\tEve\tMme\n";
  const std::initializer_list<std::pair<Integer, const char16_t*>> Colonnes = {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"CIVILITE"}};
  EXPECT_EQ(Importer<TImportResponsable>(Ligne, Colonnes, true).NbAcceptees, 1);
  EXPECT_EQ(Importer<TImportPersonnel>(Ligne, Colonnes, true).NbAcceptees, 1);
  EXPECT_EQ(Importer<TImportInspecteur>(Ligne, Colonnes, true).NbAcceptees, 1);
  EXPECT_EQ(Importer<TImportProfesseur>(Ligne, Colonnes, true).NbAcceptees, 1);
  EXPECT_EQ(Table<TXiResponsable>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiPersonnel>().NombreArticles(), 0);
  EXPECT_EQ(Table<TXiInspecteurPedagogique>().NombreArticles(), 0);
  EXPECT_EQ(Civilite(u"Mme"), 0u);
}

// The views: the contact group just after the coordinates entry, the online-account group after
// its own entry.
TEST(VuesImportPersonnes, GroupesInseres) {
  const struct {
    const char* Nom;
    TListeViewImportExportChamps Vue;
    const char16_t* Coordonnees;
    const char16_t* DozeZod;
    size_t Taille;
  } Cas[] = {{"people", TImportPersonne::ConstruireListeViewChamps(), u"COORD", u"DozeZOD", 15 + 20 + 3},
             {"teachers", TImportProfesseur::ConstruireListeViewChamps(), u"Coord", u"DozeZod", 17 + 20 + 3}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(C.Vue.size(), C.Taille);
    const auto Position = [&](StringView ANom) {
      for (size_t I = 0; I < C.Vue.size(); ++I)
        if (C.Vue[I].NomRef == ANom) return I;
      return C.Vue.size();
    };
    ASSERT_LT(Position(C.Coordonnees) + 1, C.Vue.size());
    EXPECT_EQ(C.Vue[Position(C.Coordonnees) + 1].NomRef, u"ADRESSE1");
    ASSERT_LT(Position(C.DozeZod) + 1, C.Vue.size());
    EXPECT_EQ(C.Vue[Position(C.DozeZod) + 1].NomRef, u"LE_Mail");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
