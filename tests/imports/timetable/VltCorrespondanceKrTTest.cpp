// The pairing of the product's resources with the base's: stored correspondences applied,
// repointed or deleted when their teacher or class has gone, the pairing by surname (never a base
// teacher that already stands for another product teacher), the rows and their action texts, the
// subject first offered, the cancel button's rule, the validation saving each list under its own
// genre and creating what the national exports bring, and the headless choices: a file that pairs
// and stores, a file refused whole, and no file cancelling with the unpaired resources listed.
#include <gtest/gtest.h>

#include <fstream>

#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace test {
namespace {

// The adders write straight into the tables and return the number of the new article.
// Correspondences and product resources hold idents instead, so a base teacher's number has to go
// through IdentDe before it is stored or compared.
class CorrespondanceKrT : public ImportKrTEssai {
 protected:
  TXiCorrespondance& Stockees() { return *FBase->Table<TXiCorrespondance>(); }
  // The order of the two texts matters: surname then first name for a teacher, label then code for
  // a subject. AIdentVLT is taken as given, so a test can store an ident that leads to no article.
  Cardinal Stockee(TypeCorrespondanceRessourceKrT AGenre, const String& A1, const String& A2, Cardinal AIdentVLT) {
    return ArticleEssai<TXiCorrespondance>(*FBase, FIdent, [&](TypeCorrespondance& C) {
      C.Genre = AGenre;
      C.Libelle1KrT = A1;
      C.Libelle2KrT = A2;
      C.IdentVLT = AIdentVLT;
    });
  }
  Cardinal MatiereBase(const String& ACode, const String& ALibelle) {
    return ArticleEssai<TXiMatiere>(*FBase, FIdent, [&](TypeMatiere& M) {
      M.Code = ACode;
      M.Libelle = ALibelle;
    });
  }
  // Inside the tests this name and MatiereKrT hide the genres of the same name, which is why those
  // genres are written with qv:: in front.
  Cardinal ClasseKrT(Cardinal AIdent, const String& ACode) {
    TypeClasseKrT C{};
    C.Ident = AIdent;
    C.CodeKrT = ACode;
    return FTables.XiClasseKrT->Creer(C);
  }
  // An AIdentVLT of 0 leaves the subject unpaired.
  Cardinal MatiereKrT(Cardinal AIdent, const String& ACode, const String& ALibelle, Cardinal AIdentVLT = 0) {
    TypeMatiereKrT M{};
    M.Ident = AIdent;
    M.CodeKrT = ACode;
    M.LibelleKrT = ALibelle;
    M.IdentMatiereVLT = AIdentVLT;
    return FTables.XiMatiereKrT->Creer(M);
  }
  Cardinal IdentVLTProfesseurKrT(Cardinal N) { return LireProfesseurKrT(N).IdentProfesseurVLT; }
  Cardinal IdentDe(Cardinal ANumero) { return Professeurs().IdentDeNumero(ANumero); }
  // Every product class and subject counts for the run.
  void ToutImporter() {
    FContexte->ClasseKrTAImporter = [](Cardinal) { return true; };
    FContexte->MatiereKrTAImporter = [](Cardinal) { return true; };
  }
};

TEST_F(CorrespondanceKrT, CorrespondancesStockeesAppliquees) {
  const Cardinal Durand = ProfesseurBase(u"DURAND", u"Léa");
  // The trailing space, the capitals and the missing accent differ from the stored "DURAND", "Léa"
  // on purpose: the stored correspondence must still be found for these texts.
  const Cardinal Present = ProfesseurKrT(1, u"Durand ", u"LEA");
  const Cardinal Parti = ProfesseurKrT(2, u"PETIT", u"Jean");
  Stockee(ProfKrT, u"DURAND", u"Léa", IdentDe(Durand));
  // 987654 is the ident of no teacher in the base, which is how a teacher deleted since the
  // pairing looks.
  const Cardinal Perimee = Stockee(ProfKrT, u"PETIT", u"Jean", 987654);
  FContexte->Donnees = {I_KRT_Professeur};

  // Without filling the answer is at once true; filling applies the stored one, then stops at PETIT.
  EXPECT_TRUE(ProfesseursKrTSansCorrespondant(*FContexte, false));
  // A correspondence for this teacher is already stored, so 0 shows that the call without filling
  // wrote nothing.
  EXPECT_EQ(IdentVLTProfesseurKrT(Present), 0u);
  EXPECT_TRUE(ProfesseursKrTSansCorrespondant(*FContexte, true));
  EXPECT_EQ(IdentVLTProfesseurKrT(Present), IdentDe(Durand));
  EXPECT_EQ(IdentCorrespondanceVLT(u"PETIT", u"Jean", ProfKrT), 0u);  // its teacher has gone

  // The screen deletes the stored correspondence whose teacher has gone and lists the teacher.
  TCorrespondanceKrT Ecran(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit);
  Ecran.Remplir();
  // DURAND is not listed: the call with filling has already paired it.
  ASSERT_EQ(Ecran.Lignes().size(), 1u);
  EXPECT_EQ(Ecran.Lignes()[0].Libelle, u"PETIT");
  EXPECT_EQ(Ecran.Lignes()[0].LibelleCorrespondance, u"Ajouter ce professeur");
  EXPECT_FALSE(Stockees().ArticleExiste(Perimee));
  EXPECT_EQ(IdentVLTProfesseurKrT(Parti), 0u);

  // A teacher the run only pairs is not added.
  FContexte->Donnees = {I_KRT_MAJProfesseur};
  Ecran.Remplir();
  ASSERT_EQ(Ecran.Lignes().size(), 1u);
  EXPECT_EQ(Ecran.Lignes()[0].LibelleCorrespondance, u"Ignorer ce professeur");

  // A subject whose stored record has gone takes the ident anyway, without correspondent text.
  ToutImporter();
  const Cardinal Musique = MatiereKrT(5, u"MUS", u"Musique");
  // The label comes first and the code second, the reverse of the arguments of the MatiereKrT
  // adder. 424242 is no subject's ident.
  Stockee(qv::MatiereKrT, u"Musique", u"MUS", 424242);
  TCorrespondanceKrT Matieres(*FContexte, cListeKrTMatieres, cOrigineKrTProduit);
  Matieres.Remplir();
  ASSERT_EQ(Matieres.Lignes().size(), 1u);
  // Teachers and subjects differ here: the outdated ident 987654 was dropped and PETIT stayed at
  // 0, while the subject takes 424242 although nothing answers to it.
  EXPECT_EQ(FTables.XiMatiereKrT->Lire(Musique).IdentMatiereVLT, 424242u);
  EXPECT_EQ(Matieres.Lignes()[0].IdentCorrespondance, 0u);
  EXPECT_EQ(Matieres.Lignes()[0].LibelleCorrespondance, u"");
}

TEST_F(CorrespondanceKrT, AppariementParNom) {
  const Cardinal Seul = ProfesseurBase(u"ZOLA", u"Emile");
  // Two base teachers share this surname, so the surname alone cannot choose between them, even
  // though the product's "A." would suit Anne.
  ProfesseurBase(u"BERNARD", u"Anne");
  ProfesseurBase(u"BERNARD", u"Yves");
  const Cardinal Pris = ProfesseurBase(u"MOREAU", u"Jeanne");
  const Cardinal Stocke = ProfesseurBase(u"LEFEBVRE", u"Paul");
  // "E." is not "Emile": a surname borne by one free base teacher is enough, and the first name is
  // not compared.
  const Cardinal Zola = ProfesseurKrT(1, u"ZOLA", u"E.");
  const Cardinal Bernard = ProfesseurKrT(2, u"BERNARD", u"A.");
  // If this one were paired as well, the base's ZOLA would stand for two product teachers.
  const Cardinal Casse = ProfesseurKrT(3, u"Zola", u"E.");
  // MOREAU already stands for product teacher 4: product teacher 5 of the same surname stays unpaired.
  const Cardinal Moreau1 = ProfesseurKrT(4, u"MOREAU", u"J.", IdentDe(Pris));
  const Cardinal Moreau2 = ProfesseurKrT(5, u"MOREAU", u"Julien");
  // LEFEBVRE stands for other texts by a stored correspondence.
  Stockee(ProfKrT, u"LEFEBVRE", u"Pierre", IdentDe(Stocke));
  // Both texts equal those of the base's LEFEBVRE Paul, yet the pairing must leave him alone
  // because the stored correspondence already gives him to "Pierre".
  const Cardinal Lefebvre = ProfesseurKrT(6, u"LEFEBVRE", u"Paul");
  // A product teacher standing for several people is never matched.
  ProfesseurBase(u"DUMAS", u"Rose");
  const Cardinal Equipe = ProfesseurKrT(7, u"DUMAS", u"R");
  // With one occurrence this teacher would be paired as ZOLA is, since a single base teacher is
  // called DUMAS.
  ChangerProfesseurKrT(Equipe, [](TypeProfesseurKrT& P) { P.NombreDOccurences = 2; });

  ApparierProfesseursKrTParNom(*FContexte);

  EXPECT_EQ(IdentVLTProfesseurKrT(Zola), IdentDe(Seul));  // the last of the index
  // Pairing also copies the base's first name over the product's "E.".
  EXPECT_EQ(LireProfesseurKrT(Zola).PrenomKrT, u"Emile");
  EXPECT_EQ(IdentVLTProfesseurKrT(Bernard), 0u);
  EXPECT_EQ(IdentVLTProfesseurKrT(Casse), 0u);
  EXPECT_EQ(IdentVLTProfesseurKrT(Moreau1), IdentDe(Pris));
  EXPECT_EQ(IdentVLTProfesseurKrT(Moreau2), 0u);
  EXPECT_EQ(IdentVLTProfesseurKrT(Lefebvre), 0u);
  EXPECT_EQ(IdentVLTProfesseurKrT(Equipe), 0u);
}

TEST_F(CorrespondanceKrT, AppariementEnregistreEtRepointe) {
  const Cardinal Ancien = ProfesseurBase(u"ROBERT", u"Ana");
  const Cardinal Nouveau = ProfesseurBase(u"ROBERTS", u"Anna");
  // The three surnames are close but none equals another, so filling the list pairs nobody and the
  // row stays for the test to work on.
  const Cardinal N = ProfesseurKrT(1, u"ROBERTSON", u"B");
  FContexte->Donnees = {I_KRT_Professeur};
  TCorrespondanceKrT Ecran(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit);
  Ecran.Remplir();
  ASSERT_EQ(Ecran.Lignes().size(), 1u);
  // A stored correspondence of these texts toward another teacher, made meanwhile: repointed.
  const Cardinal Garde = Stockee(ProfKrT, u"ROBERTSON", u"B", IdentDe(Ancien));
  // No row was chosen first: after Remplir the assignment falls on the first one.
  ASSERT_TRUE(Ecran.AffecterCorrespondantKrT(Nouveau));
  EXPECT_EQ(Ecran.Lignes()[0].LibelleCorrespondance, u"ROBERTS");
  EXPECT_EQ(Ecran.Lignes()[0].LibelleCorrespondance1, u"Anna");
  EXPECT_EQ(IdentVLTProfesseurKrT(N), IdentDe(Nouveau));
  EXPECT_EQ(LireProfesseurKrT(N).NomKrT, u"ROBERTS");
  const Cardinal Avant = Stockees().NombreArticles();
  // The pairing has turned the product teacher's name into ROBERTS, but the record must be looked
  // up by the texts it came with, ROBERTSON and B. A search by the new name would miss Garde and
  // add a second record, and the count below would rise by one.
  Ecran.EnregistrerCorrespondancesKrT(ProfKrT);
  EXPECT_EQ(Stockees().NombreArticles(), Avant);
  EXPECT_EQ(Stockees().Lire(Garde).IdentVLT, IdentDe(Nouveau));

  // Removing the pairing gives the product teacher its own texts back.
  Ecran.RetirerCorrespondantKrT();
  EXPECT_EQ(IdentVLTProfesseurKrT(N), 0u);
  EXPECT_EQ(LireProfesseurKrT(N).NomKrT, u"ROBERTSON");
  EXPECT_EQ(Ecran.Lignes()[0].LibelleCorrespondance, u"Ajouter ce professeur");
}

TEST_F(CorrespondanceKrT, ClassesDesExportsNationauxCreeesParNom) {
  TypeMaquetteReleve M{};
  M.Ident = 1;
  FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(FBase->Table<TXiMaquetteReleve>()->CreerArticleSansControle(M));
  TypeBulletin B{};
  B.Ident = 1;
  FBase->Table<TXiBulletin>()->SetNumeroBulletinStandard(FBase->Table<TXiBulletin>()->CreerArticleSansControle(B));
  const Cardinal Base3A = ClasseBase(u"3A");
  ClasseKrT(1, u"3 A");
  ClasseKrT(2, u"4B");
  bool ImporteurAppele = false;
  // Under a national export the validation creates the classes itself, by name. The flag shows
  // that the context's class importer is left alone.
  FContexte->ImporterClassesKrT = [&] { ImporteurAppele = true; };
  FContexte->Donnees = {};  // the run's data do not matter for a national export

  TCorrespondanceKrT Ecran(*FContexte, cListeKrTClasses, cOrigineKrTSconet);
  Ecran.Remplir();
  ASSERT_EQ(Ecran.Lignes().size(), 2u);
  ASSERT_TRUE(Ecran.SetCourant(0));
  ASSERT_TRUE(Ecran.AffecterCorrespondantKrT(Base3A));
  Ecran.Valider();
  EXPECT_FALSE(ImporteurAppele);
  EXPECT_NE(Classes().ChercherParNomExact(u"4B"), 0u);
  // "3 A" was paired with the base's 3A, so no class is created under the product's spelling,
  // whereas 4B, left unpaired, is.
  EXPECT_EQ(Classes().ChercherParNomExact(u"3 A"), 0u);
  // Saved under the classes' genre (2), not the list's number (1).
  EXPECT_EQ(TCorrespondance::GetIdentVLT(qv::ClasseKrT, u"3 A", u""), Classes().IdentDeNumero(Base3A));
  // ProfKrT is the genre that the list's number would have given, so this finds a class saved
  // under the wrong one.
  EXPECT_EQ(TCorrespondance::GetIdentVLT(ProfKrT, u"3 A", u""), 0u);
}

TEST_F(CorrespondanceKrT, ProfesseursDeSTSWEBTousAjoutes) {
  // With the product as origin this same setting makes the rows read "Ignorer ce professeur". With
  // STSWEB the origin prevails and unpaired teachers are added.
  FContexte->Donnees = {I_KRT_MAJProfesseur};
  const Cardinal Base = ProfesseurBase(u"DUMAS", u"Rose");
  const Cardinal A = ProfesseurKrT(1, u"DUMAS", u"R");
  const Cardinal B = ProfesseurKrT(2, u"HUGO", u"Victor");
  TCorrespondanceKrT Ecran(*FContexte, cListeKrTProfesseurs, cOrigineKrTStsweb);
  Ecran.Remplir();
  ASSERT_EQ(Ecran.Lignes().size(), 2u);
  for (const TypeCorrespondanceKrT& L : Ecran.Lignes()) EXPECT_EQ(L.LibelleCorrespondance, u"Ajouter ce professeur");
  Ecran.SetCourant(0);
  Ecran.AffecterCorrespondantKrT(Base);
  // Taking a pairing away must bring the row back to adding, not to ignoring.
  Ecran.RetirerCorrespondantKrT();
  EXPECT_EQ(Ecran.Lignes()[0].LibelleCorrespondance, u"Ajouter ce professeur");
  const Cardinal Avant = Professeurs().NombreArticles();
  Ecran.Valider();
  // The two new ones are HUGO and a second DUMAS: once the pairing is removed, the base's DUMAS of
  // the same surname does not prevent the creation.
  EXPECT_EQ(Professeurs().NombreArticles(), Avant + 2);
  EXPECT_NE(IdentVLTProfesseurKrT(A), IdentDe(Base));
  EXPECT_NE(IdentVLTProfesseurKrT(B), 0u);
}

TEST_F(CorrespondanceKrT, MatierePreselectionnee) {
  MatiereBase(u"FR", u"Français");
  const Cardinal Maths = MatiereBase(u"MATHS", u"Mathématiques");
  MatiereBase(u"PHY", u"Physique");
  ToutImporter();
  MatiereKrT(1, u"MATH", u"Maths");
  MatiereKrT(2, u"MUS", u"Musique");
  TCorrespondanceKrT Ecran(*FContexte, cListeKrTMatieres, cOrigineKrTProduit);
  Ecran.Remplir();
  ASSERT_EQ(Ecran.Lignes().size(), 2u);
  for (size_t I = 0; I < 2; ++I) {
    Ecran.SetCourant(I);
    // The answer is an article number, not an ident. "Musique" has no namesake in the base, and
    // the offer falls on Mathématiques, the label just before it in alphabetical order.
    EXPECT_EQ(Ecran.PointeurInitialCorrespondanceKrT(false), Maths) << StringVersUtf8(Ecran.Lignes()[I].Libelle1);
  }
}

TEST_F(CorrespondanceKrT, BoutonAnnuler) {
  struct TCas {
    TypeSetDonneeImportKRT FDonnees;
    Integer FListe, FOrigine;
    bool FVisible;
  };
  // With the product as origin the run's data decide: courses show the button, students alone do
  // not. With a national export and no data at all, the list decides: STSWEB subjects show it,
  // STSWEB classes do not.
  const TCas Cas[] = {
      {{I_KRT_Cours}, cListeKrTProfesseurs, cOrigineKrTProduit, true},
      {{}, cListeKrTClasses, cOrigineKrTSconet, true},
      {{}, cListeKrTMatieres, cOrigineKrTStsweb, true},
      {{I_KRT_Eleve}, cListeKrTClasses, cOrigineKrTProduit, false},
      {{}, cListeKrTClasses, cOrigineKrTStsweb, false},
  };
  for (const TCas& C : Cas) {
    FContexte->Donnees = C.FDonnees;
    // The screen is never filled here: the rule needs just the context, the list and the origin.
    EXPECT_EQ(TCorrespondanceKrT(*FContexte, C.FListe, C.FOrigine).BoutonAnnulerVisible(), C.FVisible)
        << C.FListe << " " << C.FOrigine;
  }
  // The staff export's class list: the one title naming the students' export where it invites the
  // double click.
  FContexte->Genre = cGenreImportRecuperationKRT;
  const TTextesCorrespondanceKrT T = TCorrespondanceKrT(*FContexte, cListeKrTClasses, cOrigineKrTStsweb).Textes();
  EXPECT_EQ(T.Titre, u"Classes STSWEB sans correspondant");
  EXPECT_EQ(T.Label2, u"Faites un double clic sur une classe SCONET pour afficher les classes VELTRAC qui n'ont pas "
                      u"encore de correspondant STSWEB puis ...");
}

class CorrespondanceKrTFichier : public CorrespondanceKrT {
 protected:
  // Each call overwrites the same file, so a test has one content at a time. Binary mode keeps the
  // line ends as written, and the unnamed stream closes at the end of its statement, so the
  // content is on disk before the path is returned.
  String Fichier(const std::string& AContenu) {
    const auto Chemin = FDossier.Chemin() / "correspondances.txt";
    std::ofstream(Chemin, std::ios::binary) << AContenu;
    return FDossier.Fichier("correspondances.txt");
  }
  DossierTemporaire FDossier;
  std::vector<String> FSortie;
  // Lines pile up in FSortie across the choices of a test. One that counts messages for several
  // files must clear it in between.
  TSortieCorrespondanceKrT Sortie() {
    return [this](const String& L) { FSortie.push_back(L); };
  }
};

TEST_F(CorrespondanceKrTFichier, FichierAppareEtEnregistre) {
  const Cardinal Vidal = ProfesseurBase(u"VIDAL", u"Marc Antoine");
  const Cardinal A = ProfesseurKrT(1, u"VIDAL", u"M");
  const Cardinal B = ProfesseurKrT(2, u"NOVAK", u"Ida");
  FContexte->Donnees = {I_KRT_Professeur};
  // A line holds the genre (1 for teachers, 2 for classes), the two product texts and the
  // correspondent, here surname and first name in one field. The byte order mark, the CRLF, the
  // empty line and the small letters of "vidal;m" must all be accepted, and lines for another list
  // or an unlisted teacher are passed over without a message.
  TChoixCorrespondanceKrTFichier Choix(Fichier("\xEF\xBB\xBF"
                                               "1;vidal;m;Vidal Marc Antoine\r\n"
                                               "\n"
                                               "1;NOVAK;Ida;\n"
                                               "2;3A;;3A\n"           // another list's line
                                               "1;ABSENT;X;Vidal Marc Antoine\n"),  // not listed
                                       Sortie());
  EXPECT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit, Choix), cCorrespondanceValidee);
  EXPECT_TRUE(FSortie.empty());
  EXPECT_EQ(IdentVLTProfesseurKrT(A), IdentDe(Vidal));
  // Stored under the product's own "M", not under the first name "Marc Antoine" of the base
  // teacher.
  EXPECT_EQ(TCorrespondance::GetIdentVLT(ProfKrT, u"VIDAL", u"M"), IdentDe(Vidal));
  // NOVAK, left without correspondent, was created by the validation.
  const Cardinal Novak = Professeurs().NumeroDeIdent(IdentVLTProfesseurKrT(B));
  ASSERT_NE(Novak, 0u);
  EXPECT_EQ(Professeurs().Lire(Novak).Nom, u"NOVAK");
}

TEST_F(CorrespondanceKrTFichier, MatieresParCodeOuLibelle) {
  const Cardinal Maths = MatiereBase(u"MATHS", u"Mathématiques");
  const Cardinal Physique = MatiereBase(u"PHY", u"Physique");
  MatiereBase(u"LV1", u"Langue");
  MatiereBase(u"LV2", u"Langue");
  ToutImporter();
  const Cardinal A = MatiereKrT(1, u"MATH", u"Maths");
  const Cardinal B = MatiereKrT(2, u"PH", u"Physique chimie");
  const Cardinal C = MatiereKrT(3, u"ANG", u"Anglais");
  // "maths" finds its subject by the code MATHS and "physique" by the label Physique, both
  // whatever the case.
  TChoixCorrespondanceKrTFichier Choix(Fichier("0;Maths;MATH;maths\n0;Physique chimie;PH;physique\n"), Sortie());
  ASSERT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTMatieres, cOrigineKrTProduit, Choix), cCorrespondanceValidee);
  EXPECT_EQ(FTables.XiMatiereKrT->Lire(A).IdentMatiereVLT, FBase->Table<TXiMatiere>()->IdentDeNumero(Maths));
  EXPECT_EQ(FTables.XiMatiereKrT->Lire(B).IdentMatiereVLT, FBase->Table<TXiMatiere>()->IdentDeNumero(Physique));
  // Anglais is not in the file: the validation goes through all the same and leaves it unpaired.
  // The next run relies on this, as its line must concern a subject that is still listed.
  EXPECT_EQ(FTables.XiMatiereKrT->Lire(C).IdentMatiereVLT, 0u);
  // A label two subjects share names none of them.
  TChoixCorrespondanceKrTFichier Ambigu(Fichier("0;Anglais;ANG;Langue\n"), Sortie());
  EXPECT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTMatieres, cOrigineKrTProduit, Ambigu), cCorrespondanceAnnulee);
  ASSERT_EQ(FSortie.size(), 1u);
  EXPECT_NE(FSortie[0].find(u"ligne 1"), String::npos);
}

TEST_F(CorrespondanceKrTFichier, FichierFautifRefuseEnEntier) {
  ProfesseurBase(u"VIDAL", u"Marc");
  const Cardinal A = ProfesseurKrT(1, u"VIDAL", u"M");
  const Cardinal B = ProfesseurKrT(2, u"NOVAK", u"Ida");
  FContexte->Donnees = {I_KRT_Professeur};
  const struct {
    std::string FContenu;
    const char16_t* FAttendu;
  } Cas[] = {
      {"1;VIDAL;M;Vidal Marc\n1;NOVAK;Ida;Inconnu Personne\n", u"ligne 2"},
      {"1;VIDAL;M\n", u"ligne 1"},
      {"1;VIDAL;M;Vidal Marc;en trop\n", u"ligne 1"},
      {"7;VIDAL;M;Vidal Marc\n", u"ligne 1"},
      {"1;VIDAL;M;Vidal Marc\n1;vidal;m;\n", u"ligne 2"},
      {"1;VIDAL;M;" + std::string(2000, 'x') + "\n", u"ligne 1"},
      {std::string(TChoixCorrespondanceKrTFichier::cLignesMax + 1, '\n'), u"ligne 20001"},
      {"1;VIDAL;M;Vidal \xFF\n", u"UTF-8"},
  };
  for (const auto& C : Cas) {
    // Exactly one message is expected per file, so those of the previous case must go first.
    FSortie.clear();
    const String F = Fichier(C.FContenu);
    TChoixCorrespondanceKrTFichier Choix(F, Sortie());
    const Cardinal Avant = Professeurs().NombreArticles();
    EXPECT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit, Choix),
              cCorrespondanceAnnulee);
    ASSERT_EQ(FSortie.size(), 1u);
    EXPECT_NE(FSortie[0].find(F), String::npos);
    EXPECT_NE(FSortie[0].find(C.FAttendu), String::npos) << StringVersUtf8(FSortie[0]);
    EXPECT_EQ(IdentVLTProfesseurKrT(A), 0u);
    EXPECT_EQ(IdentVLTProfesseurKrT(B), 0u);
    EXPECT_EQ(Professeurs().NombreArticles(), Avant);
    EXPECT_EQ(Stockees().NombreArticles(), 0u);
  }
  // A file that is not there.
  FSortie.clear();
  TChoixCorrespondanceKrTFichier Absent(FDossier.Fichier("absent.txt"), Sortie());
  EXPECT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit, Absent), cCorrespondanceAnnulee);
  // A missing file ends like a faulty one: cancelled, with a single message and no exception.
  EXPECT_EQ(FSortie.size(), 1u);
}

TEST_F(CorrespondanceKrTFichier, SansFichierAnnuleEtListe) {
  ProfesseurKrT(1, u"VIDAL", u"M");
  ProfesseurKrT(2, u"ARNAUD", u"Ida");
  FContexte->Donnees = {I_KRT_Professeur};
  TChoixCorrespondanceKrTAnnule Choix(Sortie());
  const Cardinal Avant = Professeurs().NombreArticles();
  EXPECT_EQ(AfficherCorrespondanceKrT(*FContexte, cListeKrTProfesseurs, cOrigineKrTProduit, Choix), cCorrespondanceAnnulee);
  // The rows come out by name, not in order of creation, and in the four-field form that the file
  // choice reads, with the correspondent left empty.
  EXPECT_EQ(FSortie, (std::vector<String>{u"1;ARNAUD;Ida;", u"1;VIDAL;M;"}));
  EXPECT_EQ(Professeurs().NombreArticles(), Avant);
  EXPECT_EQ(Stockees().NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
