// The homework book's material in a school base: attached documents, progressions and their
// folders, homework templates (the five built-in ones protected) and homework, the relations of
// elements to folders and entries, the visas, and the public holidays.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/DateHeure.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "tables/XiCS.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Checks the homework-book tables inside a TBaseXiVlt made anew for each test, so that the
// references between tables are live. Rows that serve just as targets come from Vide, which skips
// the usual creation checks; the rows under test are built by small lambdas that vary the fields
// that matter and expect either a number or an exception. Parents are created before the rows that
// point to them, because a reference to a missing article is refused, and a parent that is still
// referenced cannot be deleted.
class CahierDeTexteMateriel : public testing::Test {
 protected:
  // An article without checks, its defaults otherwise; AIdent kept when given.
  template <class TTable>
  Cardinal Vide(Cardinal AIdent = 0) {
    TTable& T = *FBase->Table<TTable>();
    typename TTable::TEnregistrement L{};
    // Comes before the ident and the names are set, so that the defaults do not overwrite them.
    T.InitialiserContenu(L);
    // A given AIdent is stored as it is and leaves the counter alone. Otherwise the counter goes
    // up first, so the first automatic ident is 1001.
    L.Ident = AIdent ? AIdent : ++FIdent;
    // The letter follows the counter modulo 26: 1001 % 26 is 13, which gives "NN", and 1002 gives
    // "NO". Names therefore repeat after 26 idents.
    const String Nom = u"N" + String(1, char16_t(u'A' + FIdent % 26));
    // Each assignment is compiled only for records that have the field, so one helper serves
    // tables with a name, a label, a code, several of them or none.
    if constexpr (requires { L.Nom; }) L.Nom = Nom;
    if constexpr (requires { L.Libelle; }) L.Libelle = Nom;
    if constexpr (requires { L.Code; }) L.Code = Nom;
    return T.CreerArticleSansControle(L);
  }
  // Automatic idents start above 1000 and so do not meet those chosen by hand, such as 42.
  Cardinal FIdent = 1000;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
};

TEST_F(CahierDeTexteMateriel, DocumentsProgressionsEtDossiers) {
  auto& Documents = *FBase->Table<TXiDocumentJoint>();
  // The ident is fixed because the file path and the expected subfolder below are both written
  // with 42.
  const Cardinal Prof42 = Vide<TXiProfesseur>(42);
  const Cardinal Prof2 = Vide<TXiProfesseur>();
  TypeFichierExterne F{};
  F.Genre = 1;
  F.CheminRelatif = u"42\\a.doc";
  const Cardinal Fichier = FBase->Table<TXiFichierExterne>()->Creer(F);
  auto Document = [&](Cardinal AProfesseur, const char16_t* ALibelle, TypeNatureLienExterne ANature, Cardinal AFichier) {
    TypeDocumentJoint D{};
    // The link is initialised first, so the three link fields set after it stay as given.
    InitialiserLienExterne(D.LienExterne);
    D.LienExterne.NatureDocument = ANature;
    D.LienExterne.LibellePublie = ALibelle;
    D.LienExterne.NumeroFichierExterne = AFichier;
    D.NumeroProfesseur = AProfesseur;
    return Documents.Creer(D);
  };
  const Cardinal DocFichier = Document(Prof42, u"Cours", DJ_Fichier, Fichier);
  EXPECT_TRUE(TXiDocumentJoint::EstFichier(Documents.Lire(DocFichier)));
  const Cardinal DocUrl = Document(Prof42, u"Annexe", DJ_URL, 0);  // a URL has no file
  EXPECT_FALSE(TXiDocumentJoint::EstFichier(Documents.Lire(DocUrl)));
  // The nature of the document plays no part: a URL is refused under the label this teacher
  // already gave to a file, while Prof2 may use it.
  EXPECT_ANY_THROW(Document(Prof42, u"Cours", DJ_URL, 0));  // one label per teacher
  EXPECT_NE(Document(Prof2, u"Cours", DJ_URL, 0), 0u);
  // Unlike the file number, the teacher's number may not be 0: a document must have a teacher.
  EXPECT_THROW(Document(0, u"Sans", DJ_URL, 0), EExceptionReferencementInvalide);
  // The URL was created second but comes first, in line with the order of the labels: "Annexe"
  // before "Cours".
  EXPECT_EQ(Documents.NumerosDocumentsDeProfesseur(Prof42), (TCardinalDynArray{DocUrl, DocFichier}));
  EXPECT_THROW(FBase->Table<TXiFichierExterne>()->Supprimer(Fichier), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Documents.GetSousRepertoireProfesseur(Prof42), u"42\\");
  // A teacher who does not exist raises an exception instead of giving an empty path.
  EXPECT_THROW(Documents.GetSousRepertoireProfesseur(999), EExceptionArticleInexistant);

  // Progressions: never the built-in empty subject.
  auto& Matieres = *FBase->Table<TXiMatiere>();
  const Cardinal MatiereVide = Vide<TXiMatiere>();
  // The number of the empty subject is set on its table before the base declares the forbidden
  // values, so that this subject is among them when progressions are created.
  Matieres.SetNumeroMatiereVide(MatiereVide);
  FBase->DeclarerValeursInterditesDesTables();
  const Cardinal Maths = Vide<TXiMatiere>();
  const Cardinal Sixieme = Vide<TXiNiveau>();
  auto Progression = [&](Cardinal AMatiere) {
    TypeProgression P{};
    P.Titre = u"Plan";
    P.NumeroMatiere = AMatiere;
    P.NumeroNiveau = Sixieme;
    return FBase->Table<TXiProgression>()->Creer(P);
  };
  // MatiereVide is an existing article, so the refusal comes from the forbidden value and not from
  // a missing subject.
  EXPECT_THROW(Progression(MatiereVide), EExceptionReferencementInvalide);
  const Cardinal Plan = Progression(Maths);
  EXPECT_EQ(FBase->Table<TXiProgression>()->NumerosProgressionsDeNiveauEtMatiere(Sixieme, Maths), TCardinalDynArray{Plan});

  // Folders, by position; positions of 0 or below are not "ordered".
  auto& Dossiers = *FBase->Table<TXiDossierProgression>();
  EXPECT_EQ(Dossiers.OrdreMax(Plan), 0);
  auto Dossier = [&](Integer AOrdre) {
    TypeDossierProgression D{};
    D.NumeroProgression = Plan;
    D.Ordre = AOrdre;
    return Dossiers.Creer(D);
  };
  // The folders are created out of order, with position 3 twice and two positions that are not
  // above 0. The full list must sort them as -2, 0, 1, 3, 3, and the two at 3 stay in order of
  // creation.
  const Cardinal D3 = Dossier(3), D0 = Dossier(0), D1 = Dossier(1), Dm = Dossier(-2), D3b = Dossier(3);
  EXPECT_EQ(Dossiers.NumerosDossiersDeProgression(Plan), (TCardinalDynArray{Dm, D0, D1, D3, D3b}));
  EXPECT_EQ(Dossiers.OrdreMax(Plan), 3);
  EXPECT_EQ(Dossiers.NumerosDossiersOrdonnesDeProgression(Plan), (TCardinalDynArray{D1, D3, D3b}));
  // The lower bound is added to the rule that a position must be above 0. From 2, the folders at 3
  // remain; from -5, the folder at 1 comes back but those at -2 and 0 do not.
  EXPECT_EQ(Dossiers.NumerosDossiersDeProgressionAPartirDe(Plan, 2), (TCardinalDynArray{D3, D3b}));
  EXPECT_EQ(Dossiers.NumerosDossiersDeProgressionAPartirDe(Plan, -5), (TCardinalDynArray{D1, D3, D3b}));
  // An unknown folder answers 0 without an exception, the same answer as for a folder placed at 0.
  EXPECT_EQ(Dossiers.GetOrdre(999), 0);
}

TEST_F(CahierDeTexteMateriel, ModelesDeTravailEtTravaux) {
  auto& Modeles = *FBase->Table<TXiModeleTravailAFaire>();
  const Cardinal Prof = Vide<TXiProfesseur>();
  // Creation goes through CreerArticleSansControle, yet duplicates are still refused below: the
  // uniqueness of origins and labels holds on this path too.
  auto Modele = [&](TypeOrigineCreationModeleTravailAFaire AOrigine, Cardinal AProfesseur, const String& ALibelle) {
    TypeModeleTravailAFaire M;
    Modeles.InitialiserContenu(M);
    M.Ident = ++FIdent;
    M.OrigineCreation = AOrigine;
    M.NumeroProfesseur = AProfesseur;
    M.Libelle = ALibelle;
    // The genre is worked out from the origin, so the loop's comparison with P.Genre checks
    // GenreDeOrigine.
    M.GenreTAF = TXiModeleTravailAFaire::GenreDeOrigine(AOrigine);
    return Modeles.CreerArticleSansControle(M);
  };
  struct TPredefini {
    TypeOrigineCreationModeleTravailAFaire Origine;
    const char16_t* Libelle;
    TypeGenreTravailAFaire Genre;
  };
  for (const TPredefini& P : {TPredefini{OCMTAF_Pre_LeconDuJour, u"Leçon du jour", G1_AApprendre},
                              {OCMTAF_Pre_Revision, u"Révisions", G1_AApprendre},
                              {OCMTAF_Pre_Chapitre, u"Chapitre", G1_AApprendre},
                              {OCMTAF_Pre_Exercices, u"Exercices n°", G2_AFaire},
                              {OCMTAF_Pre_Redaction, u"Rédaction", G2_AFaire}}) {
    SCOPED_TRACE(StringVersUtf8(P.Libelle));
    EXPECT_EQ(TXiModeleTravailAFaire::LibelleDeOrigine(P.Origine), P.Libelle);
    const Cardinal N = Modele(P.Origine, 0, P.Libelle);
    EXPECT_EQ(Modeles.Lire(N).GenreTAF, P.Genre);
    EXPECT_EQ(Modeles.NumeroDeOrigine(P.Origine), N);
    EXPECT_FALSE(Modeles.EstModifiable(N));
    EXPECT_FALSE(Modeles.EstSupprimable(N));
    EXPECT_EQ(TXiModeleTravailAFaire::OrigineDeLibelle(P.Libelle), P.Origine);
  }
  // The label is new here, so it is the repeated origin that causes the refusal.
  EXPECT_THROW(Modele(OCMTAF_Pre_Chapitre, 0, u"Chapitre bis"), EExceptionCreationImpossible);  // each built-in origin once
  // Labels are unique per teacher number, and 0 forms a group of its own for the shared templates.
  // Prof may thus reuse "Chapitre", which the shared group already has.
  const Cardinal Perso1 = Modele(OCMTAF_Utilisateur, Prof, u"Chapitre");  // a teacher's own label
  EXPECT_NE(Perso1, 0u);
  EXPECT_NE(Modele(OCMTAF_Utilisateur, Prof, u"Fiche"), 0u);
  EXPECT_THROW(Modele(OCMTAF_Utilisateur, Prof, u"Fiche"), EExceptionCreationImpossible);  // twice for one teacher
  EXPECT_THROW(Modele(OCMTAF_Utilisateur, 0, u"Chapitre"), EExceptionCreationImpossible);  // twice among the shared ones
  EXPECT_TRUE(Modeles.EstModifiable(Perso1));
  // A number without an article is reported as not modifiable; no exception is raised.
  EXPECT_FALSE(Modeles.EstModifiable(999));
  // Refused creations do not count: the teacher has "Chapitre" and "Fiche", and number 0 still has
  // the five built-in templates.
  EXPECT_EQ(Modeles.NumerosModelesDeProfesseur(Prof).size(), 2u);
  EXPECT_EQ(Modeles.NumerosModelesDeProfesseur(0).size(), 5u);
  // The label is compared without regard to case, accented letters included, but as a whole:
  // "Exercices" lacks its "n°" and falls back to the user origin.
  EXPECT_EQ(TXiModeleTravailAFaire::OrigineDeLibelle(u"RÉVISIONS"), OCMTAF_Pre_Revision);
  EXPECT_EQ(TXiModeleTravailAFaire::OrigineDeLibelle(u"Exercices"), OCMTAF_Utilisateur);

  TypeTravailAFaire T;
  // Values are left in the record first, to show that InitialiserContenu clears them.
  T.Libelle = u"x";
  T.Date = 3;
  FBase->Table<TXiTravailAFaire>()->InitialiserContenu(T);
  EXPECT_EQ(T, TypeTravailAFaire{});
  EXPECT_EQ(T.GenreTAF, G0_Tous);
}

TEST_F(CahierDeTexteMateriel, RelationsDesElementsEtVisas) {
  auto& RelDossier = *FBase->Table<TXiRelationDossierProgressionElement>();
  auto& RelCahier = *FBase->Table<TXiRelationCahierDeTexteElement>();
  const Cardinal Dossier = Vide<TXiDossierProgression>();
  const Cardinal DossierVide = Vide<TXiDossierProgression>();
  const Cardinal Cahier = Vide<TXiCahierDeTexte>();
  const Cardinal Cahier2 = Vide<TXiCahierDeTexte>();
  const Cardinal Travail = Vide<TXiTravailAFaire>();
  const Cardinal Contenu = Vide<TXiContenuDeCours>();
  auto DansDossier = [&](TypeGenreElementCDT AGenre, Cardinal AElement, Integer AOrdre) {
    TypeRelationDossierProgressionElement R{};
    R.NumeroDossierProgression = Dossier;
    R.GenreElementCDT = AGenre;
    R.NumeroElementCDT = AElement;
    R.Ordre = AOrdre;
    return RelDossier.Creer(R);
  };
  auto DansCahier = [&](Cardinal ACahier, TypeGenreElementCDT AGenre, Cardinal AElement, Integer AOrdre,
                        Cardinal ARelationDossier = 0) {
    TypeRelationCahierDeTexteElement R{};
    R.NumeroCahierDeTexte = ACahier;
    R.GenreElementCDT = AGenre;
    R.NumeroElementCDT = AElement;
    R.Ordre = AOrdre;
    R.NumeroRelationDossierProgressionElement = ARelationDossier;
    return RelCahier.Creer(R);
  };
  // This relation is kept, because a homework-book entry will point to it and then prevent its
  // deletion.
  const Cardinal RD = DansDossier(tGECDT_TravailAFaire, Travail, 2);
  // The position differs, but it is not part of what makes a relation unique.
  EXPECT_ANY_THROW(DansDossier(tGECDT_TravailAFaire, Travail, 5));  // once per folder
  // The kind says which table the element's number refers to, so a missing number is tried under
  // both kinds.
  EXPECT_THROW(DansDossier(tGECDT_TravailAFaire, Travail + 50, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(DansDossier(tGECDT_ContenuDeCours, Travail + 50, 1), EExceptionReferencementInvalide);
  DansDossier(tGECDT_ContenuDeCours, Contenu, 1);
  // The maximum covers both kinds: homework at 2 and course content at 1 give 2. A folder with no
  // element gives 0.
  EXPECT_EQ(RelDossier.OrdreMax(Dossier), 2);
  EXPECT_EQ(RelDossier.OrdreMax(DossierVide), 0);
  EXPECT_EQ(RelDossier.NumerosTravauxDeDossier(Dossier), TCardinalDynArray{Travail});
  EXPECT_EQ(RelDossier.NumerosContenusDeDossier(Dossier), TCardinalDynArray{Contenu});
  EXPECT_EQ(RelDossier.NumeroDossierDeElement(Travail, tGECDT_TravailAFaire), Dossier);
  // An unknown relation answers with this kind and no exception, so the answer does not prove that
  // the relation exists.
  EXPECT_EQ(RelDossier.GetGenreElement(999), tGECDT_ContenuDeCours);
  EXPECT_TRUE(RelDossier.EstTravailAFaire(RD));

  // With no element the answer is -1, where the folder tables give 0: in an entry, 0 is a real
  // position, used by the next relation.
  EXPECT_EQ(RelCahier.OrdreMax(Cahier, tGECDT_ContenuDeCours), -1);
  const Cardinal Hors = DansCahier(Cahier, tGECDT_TravailAFaire, Travail, 0);  // outside any folder
  EXPECT_ANY_THROW(DansCahier(Cahier, tGECDT_TravailAFaire, Travail, 1));     // once per entry
  const Cardinal Pris = DansCahier(Cahier2, tGECDT_TravailAFaire, Travail, 4, RD);  // another entry
  // A folder relation that is given must exist. The default of 0 means none and is accepted, as
  // the relation Hors shows.
  EXPECT_THROW(DansCahier(Cahier2, tGECDT_ContenuDeCours, Contenu, 0, RD + 50), EExceptionReferencementInvalide);
  // Hors stores 0 as its folder relation, yet a search for 0 finds nothing: 0 marks the absence of
  // a link.
  EXPECT_EQ(RelCahier.ChercherRelationDeRelationDossier(Cahier, 0), 0u);
  EXPECT_EQ(RelCahier.ChercherRelationDeRelationDossier(Cahier2, RD), Pris);
  EXPECT_EQ(RelCahier.OrdreMax(Cahier2, tGECDT_TravailAFaire), 4);
  EXPECT_EQ(RelCahier.NombreElements(Cahier), 1);
  // The homework is in both entries, through Hors and Pris.
  EXPECT_EQ(RelCahier.NumerosRelationsDeElement(Travail, tGECDT_TravailAFaire).size(), 2u);
  EXPECT_EQ(RelCahier.ChercherRelation(Cahier, tGECDT_TravailAFaire, Travail), Hors);
  // This entry holds homework but no course content, which gives 0.
  EXPECT_EQ(RelCahier.PremierContenuDeCours(Cahier), 0u);
  // A folder relation an entry still points to stays.
  EXPECT_THROW(RelDossier.Supprimer(RD), EExceptionReferencementArticleSurSuppression);

  // Visas: once per person and entry; the administration's number is not checked.
  auto& Visas = *FBase->Table<TXiVisaCahierDeTexte>();
  const Cardinal Inspecteur = Vide<TXiInspecteurPedagogique>();
  auto Visa = [&](TypeGenreIndividu AGenre, Cardinal AIndividu) {
    TypeVisaCahierDeTexte V;
    Visas.InitialiserContenu(V);
    V.NumeroCahierDeTexte = Cahier;
    V.GenreIndividu = AGenre;
    V.NumeroIndividu = AIndividu;
    return Visas.Creer(V);
  };
  const Cardinal V1 = Visa(tGI_Inspecteur, Inspecteur);
  EXPECT_ANY_THROW(Visa(tGI_Inspecteur, Inspecteur));
  EXPECT_THROW(Visa(tGI_Personnel, 77), EExceptionReferencementInvalide);
  const Cardinal V2 = Visa(tGI_Administratif, 77);
  // The administration's visa was created last but is listed first, so this order must not be read
  // as the order of creation.
  EXPECT_EQ(Visas.NumerosVisasDeCahierDeTexte(Cahier), (TCardinalDynArray{V2, V1}));
  // A person is identified by number and kind together, since each kind of person has its own
  // numbers.
  EXPECT_EQ(Visas.NumerosVisasDeIndividu(Inspecteur, tGI_Inspecteur), TCardinalDynArray{V1});
}

// Gives a day of March 2027 plus a fraction of a day: Le(26, 0.5) is noon on the 26th.
TDateTime Le(Word AJour, Double AHeure = 0) { return EncodeDate(2027, 3, AJour) + AHeure; }

TEST_F(CahierDeTexteMateriel, JoursFeries) {
  auto& Feries = *FBase->Table<TXiJourFerie>();
  auto Ferie = [&](TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie J{};
    J.Ident = ++FIdent;
    J.DateDebut = ADebut;
    J.DateFin = AFin;
    return Feries.CreerArticleSansControle(J);
  };
  const Cardinal Long = Ferie(Le(1), Le(20));
  const Cardinal Court = Ferie(Le(5), Le(10));  // overlapping, as the ranges are read
  const Cardinal Fin = Ferie(Le(25), Le(26));
  // The first days and the last days are each unique on their own. This range and the next share a
  // single bound with Fin, and that is enough for a refusal.
  EXPECT_THROW(Ferie(Le(25), Le(27)), EExceptionCreationImpossible);  // the same first day
  EXPECT_THROW(Ferie(Le(24), Le(26)), EExceptionCreationImpossible);  // the same last day
  struct TCas {
    TDateTime Date;
    Cardinal Attendu;
  };
  // The results match a search that takes the range with the earliest end on or after the date,
  // then checks its start. For the 7th that is the range ending on the 10th, which starts on the
  // 5th: Court. For the 15th it is the one ending on the 20th: Long. Noon on the 26th is already
  // past the end of Fin, stored as midnight.
  for (const TCas& C : {TCas{Le(25), Fin}, {Le(26), Fin}, {Le(27), 0}, {Le(26, 0.5), 0}, {Le(24), 0},
                        {EncodeDate(2027, 2, 1), 0}, {EncodeDate(2027, 4, 1), 0}, {Le(7), Court},
                        {Le(3), 0},  // the range ending on the 10th starts after the 3rd
                        {Le(15), Long}}) {
    EXPECT_EQ(Feries.JourFerieDeDate(C.Date), C.Attendu) << C.Date;
    EXPECT_EQ(Feries.EstFerie(C.Date), C.Attendu != 0) << C.Date;
  }
}

}  // namespace
}  // namespace qv
