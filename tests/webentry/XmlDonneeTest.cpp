// Typed values, the table-bound access to article elements and the readers of the school
// tables, over a school base.
#include <gtest/gtest.h>

#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "tests/webentry/AideSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {
namespace {

// Checks how XML values and elements are read, written and matched with the articles of a school
// base. A test creates its articles, parses a small text with Racine, then questions the readers
// that FDonnee holds, mostly one per table. N attributes carry idents while the methods take and
// return article numbers, so reading goes from ident to number and writing goes back. Racine keeps
// the parsed document in FDocument, and each new call destroys the previous one, so nodes from an
// earlier call should no longer be used. Readers are compared on labels, on the index that gives
// an element its position, and on the kind of resource they serve.
class XmlDonnee : public test::BaseSaisieHttp {
 protected:
  TNoeudXml Racine(const String& ATexte) {
    FDocument = std::make_unique<TXmlUtilitaireDonnee>(ATexte);
    TNoeudXml R;
    // An EXPECT is used because ASSERT macros return without a value and cannot stand in a
    // function that returns a node.
    EXPECT_TRUE(FDocument->GetRacine(R));
    return R;
  }
  TXmlDonnee FDonnee{FBase.get()};
  std::unique_ptr<TXmlUtilitaireDonnee> FDocument;
};

TEST_F(XmlDonnee, ValeursTypees) {
  const TXmlUtilitaireVlt& U = *FDonnee.FUtilitaire;
  // T gives the type of a value: 1 a cardinal, 2 a boolean, 3 a string, 10 a mark, 14 a rounding.
  // The enumeration elements carry their value in G instead.
  const TNoeudXml R = Racine(
      u"<R><B1 T='2'>True</B1><B2 T='2'>yes</B2><B3 T='3'>true</B3><C T='1'>12</C>"
      u"<N1 T='10'>12,5</N1><N2 T='10'>1,5,2</N2><N3 T='10'>Abs</N3><N4 T='10'></N4><A T='14'>4</A><A2 T='14'>9</A2>"
      u"<Espace G='14'/><Espace2 G='13'/></R>");
  // The answer tells whether the element is there, not whether its value was good: "yes" and an
  // element of another type both answer true and give false. B is set to true beforehand so that
  // the write can be seen.
  Boolean B = true;
  EXPECT_TRUE(U.GetBoolean(B, R, u"B1"));
  EXPECT_TRUE(B);
  EXPECT_TRUE(U.GetBoolean(B, R, u"B2"));
  EXPECT_FALSE(B);
  B = true;
  EXPECT_TRUE(U.GetBoolean(B, R, u"B3"));  // another type: read as nothing
  EXPECT_FALSE(B);
  // Starts at 5 to show that a missing element answers false and also resets the variable to 0.
  Cardinal C = 5;
  EXPECT_FALSE(U.GetCardinal(C, R, u"Absent"));
  EXPECT_EQ(C, 0u);
  EXPECT_TRUE(U.GetCardinal(C, R, u"C"));
  EXPECT_EQ(C, 12u);

  // A mark's comma whatever the program's separator; "1,5,2" is no number.
  for (char16_t Separateur : {u',', u'.'}) {
    // The separator is a program-wide setting, so it is saved here and put back at the end of the
    // pass; the EXPECT checks do not leave the loop early.
    const char16_t Avant = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = Separateur;
    TypeNote N = 0;
    EXPECT_TRUE(U.GetNote(N, R, u"N1"));
    // The second argument counts hundredths, so the single decimal of "12,5" is read as 50.
    EXPECT_EQ(N, ComposerNote(12, 50));
    // A value that is no valid mark, used to prove that the failed read leaves N alone, unlike
    // booleans and cardinals, which are reset.
    N = 7;
    EXPECT_TRUE(U.GetNote(N, R, u"N2"));  // no mark: left as it was
    EXPECT_EQ(N, 7);
    FormatSettings().DecimalSeparator = Avant;
  }
  TypeNote N = 0;
  // "Abs" is a mark in its own right, the absent one, and not an unreadable number.
  EXPECT_TRUE(U.GetNote(N, R, u"N3"));
  EXPECT_EQ(N, cNoteAbsent);
  EXPECT_TRUE(U.GetNote(N, R, u"N4"));
  EXPECT_EQ(N, cNoteNonRenseignee);
  // Value 4 is a known rounding. Value 9 is not, and A falls back to PasDArrondi instead of
  // keeping the value just read, still with a true answer.
  TypeArrondi A = PasDArrondi;
  EXPECT_TRUE(U.GetArrondi(A, R, u"A"));
  EXPECT_EQ(A, DemiPointLePlusProche);
  EXPECT_TRUE(U.GetArrondi(A, R, u"A2"));
  EXPECT_EQ(A, PasDArrondi);

  TypeGenreEspace E = Espace_Parent;
  // Here a value outside the enumeration does answer false: 14 is refused and E becomes
  // Espace_Commun, while 13 is still accepted.
  EXPECT_FALSE(U.GetGenreEnum(E, R, u"Espace"));
  EXPECT_EQ(E, Espace_Commun);
  EXPECT_TRUE(U.GetGenreEnum(E, R, u"Espace2"));
  EXPECT_EQ(E, Espace_Etablissement);
}

TEST_F(XmlDonnee, EcrituresTypees) {
  const TXmlUtilitaireVlt& U = *FDonnee.FUtilitaire;
  TNoeudXml R = Racine(u"<R/>");
  // With a zero date and false as last argument nothing is created and the parent itself is
  // returned, so a caller must not take the result for a new element.
  EXPECT_EQ(U.CreerDateTime(R, u"D", 0, false), R);
  EXPECT_FALSE(U.Existe(R, u"D"));
  // The second argument is in hundredths, padded to two digits, and a zero whole part is left out:
  // (0, 50) is written ",50" and (300, 5) "300,05".
  U.CreerLongNote(R, u"L", ComposerNoteLongue(0, 50));
  U.CreerLongNote(R, u"L2", ComposerNoteLongue(300, 5));
  U.CreerNote(R, u"N", ComposerNote(12, 50));
  U.CreerBoolean(R, u"B", true);
  // The kind -1 means none, so no G attribute is written.
  U.CreerNoeud(R, u"K", -1, u"");
  // A new element is already active, so this call answers false. Making it inactive answers true
  // and writes A="1"; an active element carries no A.
  EXPECT_FALSE(U.SetActif(R, u"K", true));
  EXPECT_TRUE(U.SetActif(R, u"K", false));
  // The comparison is on bytes, so the order of elements and attributes counts as well as their
  // values.
  EXPECT_EQ(R.VersOctets(), "<R><L T=\"12\">,50</L><L2 T=\"12\">300,05</L2><N T=\"10\">12,50</N>"
                            "<B T=\"2\">true</B><K A=\"1\"/></R>");
}

// A typed element's text replaced when its T matches; another T, a missing element or a text XML
// cannot hold answers false and changes nothing.
TEST_F(XmlDonnee, RemplacementDeValeursTypees) {
  const TXmlUtilitaireVlt& U = *FDonnee.FUtilitaire;
  // S has text on both sides of a child element, to show what a replacement does with mixed
  // content.
  TNoeudXml R = Racine(u"<R><S T='3'>avant<X/>suite</S><C T='1'>4</C></R>");
  EXPECT_TRUE(U.SetString(R, u"S", u"après"));
  EXPECT_TRUE(U.SetVariable(R, u"C", TypeHttpCardinal, u"5"));
  // C is typed 1, so writing a string is refused even though the element exists; the line above
  // passes the matching type and succeeds.
  EXPECT_FALSE(U.SetVariable(R, u"C", TypeHttpString, u"six"));
  EXPECT_FALSE(U.SetString(R, u"C", u"six"));
  EXPECT_FALSE(U.SetString(R, u"Absent", u"x"));
  // XML 1.0 cannot hold the character U+0001. The refusal must leave the "après" written earlier.
  EXPECT_FALSE(U.SetString(R, u"S", String(1, u'\x01')));
  // Both pieces of text, "avant" and "suite", are gone; the child X stays and the new text follows
  // it.
  EXPECT_EQ(R.VersOctets(), "<R><S T=\"3\"><X/>après</S><C T=\"1\">5</C></R>");
}

TEST_F(XmlDonnee, ElementsDArticles) {
  const Cardinal Jean = Eleve(500, u"Jean");
  const TXmlUtilitaireXiVlt& X = *FDonnee.FEleve;
  // Jean, ident 500, is the only pupil in the base; 77, 501 and 502 name nobody.
  const TNoeudXml R = Racine(
      u"<R><Zero N='0'/><Eleve N='500' E='4'/><Inconnu N='77'/><Etat E='9'/>"
      u"<Liste><E N='500' E='1'/><E N='501'/><E N='0' E='1'/><E N='502' E='1'/></Liste>"
      u"<Label L='a&#13;&#10;b'/></R>");
  // Zero is a legitimate number: N='0' answers true with 0. A missing element and an ident without
  // an article answer false, so callers must test the answer and not the number.
  Cardinal Numero = 9;
  EXPECT_TRUE(X.GetNumeroNoeud(Numero, R, u"Zero"));
  EXPECT_EQ(Numero, 0u);
  EXPECT_FALSE(X.GetNumeroNoeud(Numero, R, u"Absent"));
  EXPECT_TRUE(X.GetNumeroNoeud(Numero, R, u"Eleve"));
  EXPECT_EQ(Numero, Jean);
  EXPECT_FALSE(X.GetNumeroNoeud(Numero, R, u"Inconnu"));
  // Set to a state other than the expected one before each read, so that XmlEtatNoeud_Aucun proves
  // the reader wrote it. Both E='4' and E='9' read that way, with a true answer.
  TypeXmlEtatNoeud Etat = XmlEtatNoeud_Creation;
  EXPECT_TRUE(X.GetEtat(Etat, R, u"Eleve"));
  EXPECT_EQ(Etat, XmlEtatNoeud_Aucun);
  Etat = XmlEtatNoeud_Creation;
  EXPECT_TRUE(X.GetEtat(Etat, R, u"Etat"));
  EXPECT_EQ(Etat, XmlEtatNoeud_Aucun);
  TNoeudXml Liste = X.GetCategorie(R, u"Liste");
  // Idents are collected without looking them up, so 502 is listed although no pupil has it. The
  // state filter drops 501, which has no E, and N='0' is left out despite its E='1'.
  EXPECT_EQ(X.GetListeIdents(Liste, u"E", {XmlEtatNoeud_Creation}), (TCardinalDynArray{500, 502}));
  EXPECT_EQ(X.GetListeIdents(Liste, u""), (TCardinalDynArray{500, 501, 502}));
  TCardinalDynArray Numeros;
  // Unlike the list of idents, this one resolves each N in the base, so of 500, 501, 0 and 502
  // only Jean remains.
  X.GetListeNumeroNoeud(Numeros, Liste, u"E");
  EXPECT_EQ(Numeros, (TCardinalDynArray{Jean}));
  String L;
  EXPECT_TRUE(X.GetLibelle(L, R, u"Label"));
  // The line feed is expanded to a carriage return and line feed while the carriage return before
  // it is kept, hence two \r for the one in the attribute.
  EXPECT_EQ(L, u"a\r\r\nb");

  TNoeudXml Pere = X.GetCategorie(R, u"Liste");
  const TNoeudXml Premier = X.CreerNoeud(Pere, u"Nouveau", Jean);
  // The same name and number under the same parent give back the existing element instead of a
  // duplicate. The final true in the next call forces a second one, which brings the count to 2.
  EXPECT_EQ(X.CreerNoeud(Pere, u"Nouveau", Jean), Premier);
  EXPECT_NE(X.CreerNoeud(Pere, u"Nouveau", Jean, -1, u"", false, true), Premier);
  EXPECT_EQ(X.GetNbrNoeuds(Pere, u"Nouveau"), 2u);
  // The method was given the article number and writes the ident, the reverse of GetNumeroNoeud.
  EXPECT_EQ(Premier.Attribut(u"N"), u"500");
  // The position in the pupils' name order.
  EXPECT_EQ(X.CreerNoeud(Pere, u"AvecPosition", Jean, 4, u"x", true).VersOctets(),
            "<AvecPosition G=\"4\" N=\"500\" P=\"1\" L=\"x\"/>");
}

TEST_F(XmlDonnee, NumerosVirtuelsRemplaces) {
  const Cardinal Jean = Eleve(500, u"Jean");
  const TXmlUtilitaireXiVlt& X = *FDonnee.FEleve;
  // Negative numbers are provisional ones chosen by the client for articles that do not exist yet.
  // The same -3 appears at three depths, next to a -4 that belongs to another article.
  TNoeudXml R = Racine(
      u"<R><Cree N='-3'/><A N='-3'><B><C N='-3'/><D N='-4'/></B></A><Positif N='5'/></R>");
  // An element whose number is positive has nothing to replace: the call answers false and the
  // tree stays as it was for the next call.
  EXPECT_FALSE(X.RemplacerNumerosVirtuelsDeNumeroDeNoeud(R, Jean, R, u"Positif"));
  // Reads -3 from Cree, then puts Jean's ident wherever -3 occurs below the given root, Cree
  // included. The -4 stays for its own replacement.
  EXPECT_TRUE(X.RemplacerNumerosVirtuelsDeNumeroDeNoeud(R, Jean, R, u"Cree"));
  EXPECT_EQ(R.VersOctets(), "<R><Cree N=\"500\"/><A N=\"500\"><B><C N=\"500\"/><D N=\"-4\"/></B></A><Positif N=\"5\"/></R>");
}

TEST_F(XmlDonnee, Libelles) {
  // Only Libelle is filled, and the label expected below is "FR-": the dash is written even though
  // nothing follows it.
  const Cardinal Meta = Article<TXiMetaMatiere>(10, [](TypeMetaMatiere& M) { M.Libelle = u"FR"; });
  const Cardinal Disc = Article<TXiDiscipline>(11, [](TypeDiscipline& D) { D.Nom = u"L0201"; });
  const Cardinal Prof = Professeur(12, u"MARTIN");
  EXPECT_EQ(FDonnee.FMetaMatiere->StrLibelle(Meta), u"FR-");
  EXPECT_EQ(FDonnee.FDiscipline->StrLibelle(Disc), u"L0201");
  // A teacher's label is the name followed by an initial, not the name alone.
  EXPECT_EQ(FDonnee.FProfesseur->StrLibelle(Prof), u"MARTIN J.");
  // A period, a sub-subject and a super-subject by their labels; a service by its sub-subject's
  // or its subject's.
  const Cardinal Matiere = Article<TXiMatiere>(13, [](TypeMatiere& M) { M.Libelle = u"MATHS"; });
  const Cardinal Sous = Article<TXiSousMatiere>(14, [&](TypeSousMatiere& S) {
    S.NumeroMatiereMere = Matiere;
    S.Libelle = u"Algèbre";
  });
  const Cardinal Sur = Article<TXiSurMatiere>(15, [](TypeSurMatiere& S) { S.Libelle = u"Sciences"; });
  const Cardinal Periode = Article<TXiPeriodeNotation>(16, [](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 1"; });
  const Cardinal Service = Article<TXiService>(17, [&](TypeService& S) { S.NumeroMatiere = Matiere; });
  // With GS_SousMatiere, NumeroMatiere designates a sub-subject and not a subject. The label must
  // therefore be looked up in the other table, giving "Algèbre" where the plain service gives
  // "MATHS".
  const Cardinal SousService = Article<TXiService>(18, [&](TypeService& S) {
    S.GenreService = GS_SousMatiere;
    S.NumeroMatiere = Sous;
  });
  EXPECT_EQ(FDonnee.FPeriodeNotation->StrLibelle(Periode), u"Trimestre 1");
  EXPECT_EQ(FDonnee.FSousMatiere->StrLibelle(Sous), u"Algèbre");
  EXPECT_EQ(FDonnee.FSurMatiere->StrLibelle(Sur), u"Sciences");
  const Cardinal Motif = Article<TXiMotifAbsenceEleve>(22, [](TypeMotifAbsenceEleve& M) { M.Libelle = u"RDV COP"; });
  EXPECT_EQ(FDonnee.FMotifAbsenceEleve->StrLibelle(Motif), u"RDV COP");
  EXPECT_EQ(FDonnee.FService->StrLibelle(Service), u"MATHS");
  EXPECT_EQ(FDonnee.FService->StrLibelle(SousService), u"Algèbre");
  // A sub-subject's position is by subject and label, a test's by service and date.
  const Cardinal Geometrie = Article<TXiSousMatiere>(19, [&](TypeSousMatiere& S) {
    S.NumeroMatiereMere = Matiere;
    S.Libelle = u"Géométrie";
  });
  // The later test is created first and has the smaller ident, so positions 2 and 1 below can only
  // come from the dates 45300 and 45200, not from the order of creation.
  const Cardinal Tard = Article<TXiDevoir>(20, [&](TypeDevoir& D) {
    D.NumeroService = Service;
    D.DateDevoir = 45300;
  });
  const Cardinal Tot = Article<TXiDevoir>(21, [&](TypeDevoir& D) {
    D.NumeroService = Service;
    D.DateDevoir = 45200;
  });
  TNoeudXml Positions = Racine(u"<R/>");
  // "Géométrie" comes second after "Algèbre", both under the same subject; positions start at 1.
  EXPECT_EQ(FDonnee.FSousMatiere->CreerNoeud(Positions, u"S", Geometrie, -1, u"", true).Attribut(u"P"), u"2");
  EXPECT_EQ(FDonnee.FDevoir->CreerNoeud(Positions, u"D", Tard, -1, u"", true).Attribut(u"P"), u"2");
  EXPECT_EQ(FDonnee.FDevoir->CreerNoeud(Positions, u"D", Tot, -1, u"", true).Attribut(u"P"), u"1");
  // A period element carries its choice of tests in G.
  const TNoeudXml R = Racine(u"<R><P N='16' G='3'/></R>");
  Cardinal N = 0;
  // Starts at a choice other than the one expected, so that G='3' giving EntreDates proves the
  // attribute was read.
  TypeChoixNotation Choix = TousLesDevoirs;
  EXPECT_TRUE(FDonnee.FPeriodeNotation->GetNumeroEtGenre(N, Choix, R, u"P"));
  EXPECT_EQ(N, Periode);
  EXPECT_EQ(Choix, EntreDates);
  // A number that names no article has no label, whatever the reader.
  for (TXmlUtilitaireXiVlt* Lecteur : {FDonnee.FMetaMatiere, FDonnee.FDiscipline, FDonnee.FProfesseur,
                                       FDonnee.FEleve, FDonnee.FCivilite, FDonnee.FMatiere, FDonnee.FNiveau,
                                       static_cast<TXmlUtilitaireXiVlt*>(FDonnee.FPeriodeNotation), FDonnee.FService,
                                       FDonnee.FSousMatiere, FDonnee.FMotifAbsenceEleve})
    EXPECT_EQ(Lecteur->StrLibelle(999), u"");
}

// The discipline readers: the actors and places by name, the subjects, lateness motifs and
// punishment natures by label; the actors', dossiers' and punishments' positions by their index.
TEST_F(XmlDonnee, LecteursDeLaDiscipline) {
  // Each article has just one text filled, Nom or Libelle, so a reader that looked at another
  // field would not return "Témoin". The shared text lets one loop check all five.
  const std::pair<TXmlUtilitaireXiVlt*, Cardinal> Libelles[] = {
      {FDonnee.FActeurDossier, Article<TXiActeurDossier>(30, [](TypeActeurDossier& A) { A.Nom = u"Témoin"; })},
      {FDonnee.FLieuDossier, Article<TXiLieuDossier>(31, [](TypeLieuDossier& L) { L.Nom = u"Témoin"; })},
      {FDonnee.FObjetDossier, Article<TXiObjetDossier>(32, [](TypeObjetDossier& O) { O.Libelle = u"Témoin"; })},
      {FDonnee.FMotifRetard, Article<TXiMotifRetard>(33, [](TypeMotifRetard& M) { M.Libelle = u"Témoin"; })},
      {FDonnee.FNaturePunition, Article<TXiNaturePunition>(34, [](TypeNaturePunition& N) { N.Libelle = u"Témoin"; })}};
  for (const auto& [Lecteur, N] : Libelles) {
    EXPECT_EQ(Lecteur->StrLibelle(N), u"Témoin") << N;
    EXPECT_EQ(Lecteur->StrLibelle(999), u"") << N;
  }
  EXPECT_EQ(FDonnee.FDossier->StrLibelle(1), u"");
  // A null index means that the reader has none to take a position from. The others must return
  // the very index object of the base's table, since pointers are compared.
  const std::pair<TXmlUtilitaireXiVlt*, TIndexXi*> Index[] = {
      {FDonnee.FActeurDossier, FBase->Table<TXiActeurDossier>()->FIndexNom},
      {FDonnee.FDossier, FBase->Table<TXiDossier>()->FIndexEleveDate},
      {FDonnee.FPunition, FBase->Table<TXiPunition>()->FIndexEleveDate},
      {FDonnee.FLieuDossier, nullptr}, {FDonnee.FObjetDossier, nullptr}, {FDonnee.FMotifRetard, nullptr},
      {FDonnee.FNaturePunition, nullptr}, {FDonnee.FElementDossier, nullptr}};
  for (const auto& [Lecteur, I] : Index) EXPECT_EQ(Lecteur->Index(), I);
}

// The competence readers: evaluations of this year and past ones, pillars, their elements and
// competences by label; the pillars' and elements' positions by their index.
TEST_F(XmlDonnee, LecteursDesCompetences) {
  // Evaluations of this year and past ones are separate tables with separate readers, so each gets
  // its own article even though the label is the same.
  const std::pair<TXmlUtilitaireXiVlt*, Cardinal> Libelles[] = {
      {FDonnee.FEvaluation, Article<TXiEvaluation>(40, [](TypeEvaluation& E) { E.Libelle = u"Oral"; })},
      {FDonnee.FEvaluationHistorique,
       Article<TXiEvaluationHistorique>(41, [](TypeEvaluationHistorique& E) { E.Libelle = u"Oral"; })},
      {FDonnee.FPilierDeCompetence, Article<TXiPilierDeCompetence>(42, [](TypePilierDeCompetence& P) { P.Libelle = u"Oral"; })},
      {FDonnee.FElementPilierDeCompetence,
       Article<TXiElementPilierDeCompetence>(43, [](TypeElementPilierDeCompetence& E) { E.Libelle = u"Oral"; })},
      {FDonnee.FCompetence, Article<TXiCompetence>(44, [](TypeCompetence& C) { C.Libelle = u"Oral"; })}};
  for (const auto& [Lecteur, N] : Libelles) {
    EXPECT_EQ(Lecteur->StrLibelle(N), u"Oral") << N;
    EXPECT_EQ(Lecteur->StrLibelle(999), u"") << N;
  }
  // Pillars and their elements have a defined order and so an index; evaluations and competences
  // have none.
  const std::pair<TXmlUtilitaireXiVlt*, TIndexXi*> Index[] = {
      {FDonnee.FPilierDeCompetence, FBase->Table<TXiPilierDeCompetence>()->FIndexOrdre},
      {FDonnee.FElementPilierDeCompetence, FBase->Table<TXiElementPilierDeCompetence>()->FIndexPilierPalierOrdre},
      {FDonnee.FEvaluation, nullptr}, {FDonnee.FEvaluationHistorique, nullptr}, {FDonnee.FCompetence, nullptr}};
  for (const auto& [Lecteur, I] : Index) EXPECT_EQ(Lecteur->Index(), I);
}

// The appraisal readers by their text; the appraisals' and year appraisals' positions by their key.
TEST_F(XmlDonnee, LecteursDesAppreciations) {
  // The plain appraisal keeps its text in Intitule and the two others in Libelle, so the three
  // readers cannot share one field.
  const std::pair<TXmlUtilitaireXiVlt*, Cardinal> Libelles[] = {
      {FDonnee.FAppreciation, Article<TXiAppreciation>(50, [](TypeAppreciation& A) { A.Intitule = u"Sérieux"; })},
      {FDonnee.FAppreciationAnnuelle,
       Article<TXiAppreciationAnnuelle>(51, [](TypeAppreciationAnnuelle& A) { A.Libelle = u"Sérieux"; })},
      {FDonnee.FAppreciationGenerique,
       Article<TXiAppreciationGenerique>(52, [](TypeAppreciationGenerique& A) { A.Libelle = u"Sérieux"; })}};
  for (const auto& [Lecteur, N] : Libelles) {
    EXPECT_EQ(Lecteur->StrLibelle(N), u"Sérieux") << N;
    EXPECT_EQ(Lecteur->StrLibelle(999), u"") << N;
  }
  // The generic appraisal is the one without an index here, so its reader offers no position by
  // key.
  const std::pair<TXmlUtilitaireXiVlt*, TIndexXi*> Index[] = {
      {FDonnee.FAppreciation, FBase->Table<TXiAppreciation>()->FIndexCle},
      {FDonnee.FAppreciationAnnuelle, FBase->Table<TXiAppreciationAnnuelle>()->FIndexCle},
      {FDonnee.FAppreciationGenerique, nullptr}};
  for (const auto& [Lecteur, I] : Index) EXPECT_EQ(Lecteur->Index(), I);
}

// The web content's readers by their title or name; a category's position by its name.
TEST_F(XmlDonnee, LecteursDuContenuInternet) {
  // News and events are labelled by Titre, foods and categories by Nom.
  const std::pair<TXmlUtilitaireXiVlt*, Cardinal> Libelles[] = {
      {FDonnee.FActualite,
       Article<TXiInternetInfosDiverses>(60, [](TypeInternetInfosDiverses& I) { I.Titre = u"Kermesse"; })},
      {FDonnee.FInternetAliment, Article<TXiInternetAliment>(61, [](TypeInternetAliment& A) { A.Nom = u"Kermesse"; })},
      {FDonnee.FInternetCategorie,
       Article<TXiInternetCategorie>(62, [](TypeInternetCategorie& C) { C.Nom = u"Kermesse"; })},
      {FDonnee.FInternetEvenement,
       Article<TXiInternetEvenement>(63, [](TypeInternetEvenement& E) { E.Titre = u"Kermesse"; })}};
  for (const auto& [Lecteur, N] : Libelles) {
    EXPECT_EQ(Lecteur->StrLibelle(N), u"Kermesse") << N;
    EXPECT_EQ(Lecteur->StrLibelle(999), u"") << N;
  }
  EXPECT_EQ(FDonnee.FInternetCategorie->Index(), FBase->Table<TXiInternetCategorie>()->FIndexNom);
  EXPECT_EQ(FDonnee.FInternetEvenement->Index(), nullptr);
}

TEST_F(XmlDonnee, RessourcesEtComposes) {
  // The 25 kinds with a reader; kind 17 (rooms) has none.
  EXPECT_EQ(FDonnee.Ressources().size(), 25u);
  const TXmlDonnee& D = FDonnee;
  // The first 25 pairs match the count above, so adding a kind means changing both. The last three
  // have no reader: HttpRessource_Niveau gives null although FDonnee does hold an FNiveau reader
  // for other uses.
  const std::pair<TypeHttpRessource, TXmlUtilitaireXiVlt*> Attendus[] = {
      {HttpRessource_Absence, D.FAbsenceEleve}, {HttpRessource_AbsenceRepas, D.FAbsenceRepas},
      {HttpRessource_AbsenceInternat, D.FAbsenceInternat}, {HttpRessource_Classe, D.FClasse},
      {HttpRessource_Communication, D.FCommunication}, {HttpRessource_Competence, D.FCompetence},
      {HttpRessource_ContenuDeCours, D.FContenuDeCours}, {HttpRessource_Dispense, D.FDispense},
      {HttpRessource_DossierProgression, D.FDossierProgression},
      {HttpRessource_ElementPilier, D.FElementPilierDeCompetence}, {HttpRessource_Eleve, D.FEleve},
      {HttpRessource_Evaluation, D.FEvaluation}, {HttpRessource_EvaluationHistorique, D.FEvaluationHistorique},
      {HttpRessource_Groupe, D.FGroupe}, {HttpRessource_InspecteurPedagogique, D.FInspecteurPedagogique},
      {HttpRessource_MaitreDeStage, D.FMaitreDeStage}, {HttpRessource_Personnel, D.FPersonnel},
      {HttpRessource_PilierDeCompetence, D.FPilierDeCompetence}, {HttpRessource_Enseignant, D.FProfesseur},
      {HttpRessource_Punition, D.FPunition}, {HttpRessource_Responsable, D.FResponsable},
      {HttpRessource_Retard, D.FRetard}, {HttpRessource_Sanction, D.FSanction}, {HttpRessource_SousItem, D.FSousItem},
      {HttpRessource_TravailAFaire, D.FTravailAFaire}, {HttpRessource_Aucune, nullptr}, {HttpRessource_Salle, nullptr},
      {HttpRessource_Niveau, nullptr}};
  for (const auto& [Genre, Lecteur] : Attendus) EXPECT_EQ(FDonnee.LecteurDeRessource(Genre), Lecteur) << int(Genre);
  // One element per case: a known pupil, a kind 6 with the same ident, no kind at all, a kind 45,
  // and a pupil ident that names nobody.
  TNoeudXml R = Racine(u"<R><M G='4' N='500'/><N G='6' N='500'/><O N='500'/><P G='45' N='500'/><Q G='4' N='9'/></R>");
  // A kind without a reader gives a null node and adds nothing to the parent, so the result must
  // be tested before it is used.
  EXPECT_TRUE(FDonnee.CreerNoeudParGenre(R, u"S", 1, HttpRessource_Salle, u"", false, false).EstNul());
  EXPECT_EQ(FDonnee.FUtilitaire->GetNbrNoeuds(R, u"S"), 0u);
  // One teacher reader for kind 3 and for the teachers' space.
  TypeHttpRessource Genre = HttpRessource_Aucune;
  // Genre is an output here: the space decides both the reader and the kind of its users.
  EXPECT_EQ(FDonnee.FUtilisateur->LecteurDeEspace(Espace_Professeur, Genre), FDonnee.LecteurDeRessource(HttpRessource_Enseignant));
  EXPECT_EQ(Genre, HttpRessource_Enseignant);

  const Cardinal Jean = Eleve(500, u"Jean");
  struct Cas {
    const char16_t* Element;
    Boolean Reponse;
    Cardinal Numero;
    TypeHttpRessource Genre;
  };
  for (const Cas& C : {Cas{u"M", true, Jean, HttpRessource_Eleve}, Cas{u"N", false, 0, HttpRessource_Aucune},
                       Cas{u"O", false, 0, HttpRessource_Aucune}, Cas{u"P", false, 0, HttpRessource_Aucune},
                       Cas{u"Q", false, 0, HttpRessource_Eleve}, Cas{u"Absent", false, 0, HttpRessource_Aucune}}) {
    // Neither starting value is expected in any row, so a failed read has to reset both. Q differs
    // from the other failures: its kind is usable and is kept, while the number that names no
    // pupil becomes 0.
    Cardinal N = 7;
    TypeHttpRessource G = HttpRessource_Classe;
    EXPECT_EQ(FDonnee.GetNumeroEtGenre(N, G, C.Element, R), C.Reponse) << StringVersUtf8(C.Element);
    EXPECT_EQ(N, C.Numero) << StringVersUtf8(C.Element);
    EXPECT_EQ(G, C.Genre) << StringVersUtf8(C.Element);
  }
  Cardinal N = 7;
  // The class and group reader refuses the pupil that the general one accepts just above, and
  // resets both outputs.
  EXPECT_FALSE(FDonnee.FClasseGroupe->GetNumeroEtGenre(N, Genre, u"M", R));
  EXPECT_EQ(N, 0u);
  EXPECT_EQ(Genre, HttpRessource_Aucune);
  // O has no G and was refused by the general reader. Here the parents' space supplies the missing
  // kind, so the ident is looked up among the pupils.
  EXPECT_TRUE(FDonnee.FMembre->GetNumeroEtGenre(N, Genre, u"O", R, Espace_Parent));
  EXPECT_EQ(N, Jean);
  EXPECT_EQ(Genre, HttpRessource_Eleve);
}

// The contact media by label; the family communications, like the other readers without a
// label, none; a number naming no article none.
TEST_F(XmlDonnee, LecteursDesMediasEtDesCommunications) {
  const Cardinal Media = Article<TXiMedia>(40, [](TypeMedia& M) { M.Libelle = u"Téléphone"; });
  // The communication really exists, so its reader is questioned about a valid number, unlike the
  // 999 used for the media.
  const Cardinal Communication = Article<TXiCommunication>(41, [](TypeCommunication&) {});
  EXPECT_EQ(FDonnee.FMedia->StrLibelle(Media), u"Téléphone");
  EXPECT_EQ(FDonnee.FCommunication->StrLibelle(Communication), u"");
  EXPECT_EQ(FDonnee.FMedia->StrLibelle(999), u"");
}

// A small settings tree: a category with a value, a category holding a value and an unpublished
// value; written with and without its parent's element and the published check.
TEST_F(XmlDonnee, ParametresDePublicationEnXml) {
  // Adds one setting with its parent's ident. In the XML a category writes its Indice in G, while
  // a value writes its type in T and its Valeur as text.
  const auto Noeud = [&](Cardinal AIdent, Cardinal APere, const String& ANom, Cardinal AIndice, TypeHttpVariable AType,
                         const String& AValeur, bool APublie) {
    Article<TXiPublicationSurInternet>(AIdent, [&](TypePublicationSurInternet& P) {
      P.IdentPere = APere;
      P.Nom = ANom;
      P.Indice = AIndice;
      P.TypeVariable = AType;
      P.Valeur = AValeur;
      P.Publie = APublie;
    });
  };
  // Espace (50) holds Theme, Onglet and V; Onglet holds X. Onglet and V are unpublished, while X
  // is published under an unpublished parent.
  Noeud(50, 0, u"Espace", 2, TypeHttpCategorie, u"", true);
  Noeud(51, 50, u"Theme", 0, TypeHttpCardinal, u"5", true);
  Noeud(52, 50, u"Onglet", 7, TypeHttpCategorie, u"", false);
  Noeud(53, 52, u"X", 0, TypeHttpBoolean, u"true", true);
  Noeud(54, 50, u"V", 0, TypeHttpString, u"a", false);
  // Hangs below Theme, which is a value and not a category. It is published, yet appears in no
  // expected text: only categories are descended into.
  Noeud(55, 51, u"SousValeur", 0, TypeHttpString, u"b", true);
  const TXmlUtilitaireXiPublicationSurInternet& L = *FDonnee.FPublicationSurInternet;
  // Without the check, the children of 50 come out as Onglet, Theme, V, by name and not by ident
  // (52, 51, 54). With it, Onglet disappears together with its published X, and V too. The check
  // does not apply to the starting category: from 52 without its own element, X is written
  // although 52 is unpublished. An unknown start, 999, adds nothing.
  const struct {
    Cardinal Pere;
    bool AvecPere, AvecControle;
    const char* Attendu;
  } Cas[] = {
      {50, true, false,
       "<R><Espace G=\"2\"><Onglet G=\"7\"><X T=\"2\">true</X></Onglet><Theme T=\"1\">5</Theme>"
       "<V T=\"3\">a</V></Espace></R>"},
      {50, true, true, "<R><Espace G=\"2\"><Theme T=\"1\">5</Theme></Espace></R>"},
      {50, false, true, "<R><Theme T=\"1\">5</Theme></R>"},
      {52, false, true, "<R><X T=\"2\">true</X></R>"},
      {999, true, false, "<R/>"},
  };
  for (const auto& C : Cas) {
    // Adds the expected text to a failure message, which tells the rows apart.
    SCOPED_TRACE(C.Attendu);
    // Every row starts from an empty root, because AjouterParametres appends to the node it is
    // given.
    TNoeudXml R = Racine(u"<R/>");
    L.AjouterParametres(R, C.Pere, C.AvecPere, C.AvecControle);
    EXPECT_EQ(R.VersOctets(), C.Attendu);
  }
}

}  // namespace
}  // namespace qv
