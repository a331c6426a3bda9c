// The course labels and the labels by week on a stored school base: the layouts by writer kind
// and version, the current records read and written back, and the older labels recognised among
// the standard texts and the built-in reasons.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/timetable/NetTableDor_EtiquetteCours.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"
#include "school/stored/timetable/NetTableDor_RelationCoursEtiquette.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"

namespace qv {
namespace test {
namespace {

// Checks how course labels and their links to course weeks pass between stored bytes and the
// in-memory tables. Tests that need data load a base for one product and version, feed it
// hand-built bytes, then find the record by its ident and compare its fields. Recognition of older
// texts is tried both by direct calls and through the layouts that carry such texts. The built-in
// labels are made by running the initial-record pass twice with the services published. The
// country edition and the instantiators outlive a base, so they are put back after each test.
class EtiquettesCoursStockees : public StoreTest {
 protected:
  // GoogleTest runs this even after a failed ASSERT, so an edition or instantiator set by one test
  // does not reach the next.
  void TearDown() override {
    SetPaysCourantPourEssai(0);
    RetablirInstanciateursNetDor();
  }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  // Lire takes a record number, not an ident, hence the lookup first. Number 0 means not found:
  // the failure is recorded with the ident, and an empty record is returned so that the caller's
  // other checks still run.
  static TypeEtiquetteCours Lue(TBaseDorEssai& B, Cardinal AIdent) {
    auto& T = *B.Xi().Table<TXiEtiquetteCours>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? T.Lire(N) : TypeEtiquetteCours{};
  }
};

TEST_F(EtiquettesCoursStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // The sizes leave out the marker. The current label is ident 4 + origin 4 + seven texts of 4
  // bytes = 36. The older ones hold ident, a 2-character code and a 40-character text, each text
  // with one extra unit: 4 + 6 + 82 = 92 in two-byte characters, 4 + 3 + 41 = 48 in one-byte ones.
  EXPECT_EQ(InfoType<TypeNetEtiquetteCours>()->FTailleStockee, 36);
  EXPECT_EQ(InfoType<TypeNetEtiquetteCoursAvantDorvan>()->FTailleStockee, 92);
  EXPECT_EQ(InfoType<TypeNetEtiquetteCoursVLTAvant11_0_0>()->FTailleStockee, 48);
  EXPECT_EQ(InfoType<TypeNetRelationCoursEtiquette>()->FTailleStockee, 16);
  VerifierLayouts({
      {u"ETIQUETTECOURS", PQV_KRT, {13, 9}, u""},
      {u"ETIQUETTECOURS", PQV_KRT, {14, 0, 0, 0}, u"TNetEtiquetteCoursAvantDorvan"},
      {u"ETIQUETTECOURS", PQV_KRT, {16}, u"TNetEtiquetteCours"},
      {u"ETIQUETTECOURS", PQV_VELTRAC, {9, 9}, u""},
      {u"ETIQUETTECOURS", PQV_VELTRAC, {10, 5}, u"TNetEtiquetteCoursVLTAvant11_0_0"},
      {u"ETIQUETTECOURS", PQV_VELTRAC, {11, 5}, u"TNetEtiquetteCoursVLTAvant12_0_0"},
      {u"ETIQUETTECOURS", PQV_VELTRAC, {12}, u"TNetEtiquetteCours"},
      {u"ETIQUETTECOURS", PQV_DORVAN, {19}, u""},
      {u"RELATIONCOURSETIQUETTE", PQV_VELTRAC, {9, 9}, u""},
      {u"RELATIONCOURSETIQUETTE", PQV_VELTRAC, {10, 5}, u"TNetRelationCoursEtiquetteVLTAvant11_0_0"},
      {u"RELATIONCOURSETIQUETTE", PQV_VELTRAC, {11}, u"TNetRelationCoursEtiquette"},
      {u"RELATIONCOURSETIQUETTE", PQV_KRT, {8}, u"TNetRelationCoursEtiquette"},
      {u"RELATIONCOURSETIQUETTE", PQV_DORVAN, {19}, u""},
  });
}

// A label with its five texts and a label on a course for week 12, read and written back byte
// for byte; an origin beyond the built-in ones reads as the user's.
TEST_F(EtiquettesCoursStockees, LesEnregistrementsCourantsSeRelisent) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  // The course has to be in the base before the relation is read, because the relation names it by
  // ident 40 and the check below expects this record's number.
  TypeCours C{};
  C.Ident = 40;
  const Cardinal Cours = Base.Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  // The calls follow the stored field order: marker, ident, origin, reason, code, then the five
  // texts. The empty fourth text shows that a blank one does not shift the room text after it.
  const TBytes Etiquette = TOctetsBloc()
                               .C(CanariArticle).C(7).C(OCEC_Pre_Deplace).Chaine(u"Déplacement de séance").Chaine(u"DP")
                               .Chaine(u"Prof").Chaine(u"Groupe").Chaine(u"Classe").Chaine(u"").Chaine(u"Salle")
                               .Octets();
  // After the marker come the relation's ident 9, the course ident 40, the label ident 7 and the
  // week 12. Once read, 40 and 7 are replaced by record numbers, while 12 is kept as it is.
  const TBytes Relation = TOctetsBloc().C(CanariArticle).C(9).C(40).C(7).C(12).Octets();
  VerifierArticlesReecrits(Base, {{u"ETIQUETTECOURS", Etiquette}, {u"RELATIONCOURSETIQUETTE", Relation}});
  const TypeEtiquetteCours E = Lue(Base, 7);
  EXPECT_EQ(E.OrigineCreation, OCEC_Pre_Deplace);
  EXPECT_EQ(E.Libelles[TypeGenreRessource::Groupe], u"Groupe");
  EXPECT_EQ(E.Libelles[TypeGenreRessource::Salle], u"Salle");
  auto& Relations = *Base.Xi().Table<TXiRelationCoursEtiquette>();
  const TypeRelationCoursEtiquette R = Relations.Lire(Relations.NumeroDeIdent(9));
  EXPECT_EQ(R.NumeroCours, Cours);
  EXPECT_EQ(R.NumeroEtiquetteCours, Base.Xi().Table<TXiEtiquetteCours>()->NumeroDeIdent(7));
  EXPECT_EQ(R.Semaine, 12u);

  TRef<IErreur> Erreur;
  // The origin here is 200. The record must be accepted without an error and only its origin
  // changed, so an unknown value does not make the label unreadable.
  LireArticles(StockeeDe(Base, u"ETIQUETTECOURS"),
               TOctetsBloc().C(CanariArticle).C(8).C(200).Chaine(u"Sortie").Chaine(u"SO").Chaine(u"").Chaine(u"").Chaine(u"").Chaine(u"").Chaine(u"").Octets(),
               1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  EXPECT_EQ(Lue(Base, 8).OrigineCreation, OCEC_Utilisateur);
}

// The older labels' texts: a standard text exactly as written, else a built-in reason ignoring
// case; the Italian texts in edition 1.
TEST_F(EtiquettesCoursStockees, LesAnciennesEtiquettesSontReconnues) {
  // Texte and Code are what the old record holds; the last three fields are what the label must
  // hold afterwards. Code and CodeLu differ when a built-in label brings its own code, as when XA
  // becomes CA.
  struct TCas {
    Byte Pays;
    const char16_t* Texte;
    const char16_t* Code;
    TypeOrigineCreationEtiquetteCours Origine;
    const char16_t* Raison;
    const char16_t* CodeLu;
    const char16_t* TexteProfesseur;
  };
  // Several rows are near misses of one another. The lower-case "cours annulé" is no standard
  // text, and no built-in reason either, so it stays the user's with code XA. "conseil de classe"
  // also misses the standard texts but matches a reason without regard to case, so C1 becomes CC.
  // In edition 1 the Italian text still gives the French reason and texts.
  const TCas Cas[] = {
      {0, u"Cours annulé", u"XA", OCEC_Pre_Annule, u"Annulation de séance", u"CA", u"Cours annulé"},
      {0, u"cours annulé", u"XA", OCEC_Utilisateur, u"cours annulé", u"XA", u"cours annulé"},
      {0, u"Absence", u"AB", OCEC_Utilisateur, u"Absence", u"AB", u"Absence"},
      {1, u"Attività annullata", u"AA", OCEC_Pre_Annule, u"Annulation de séance", u"CA", u"Cours annulé"},
      {0, u"Attività annullata", u"AA", OCEC_Utilisateur, u"Attività annullata", u"AA", u"Attività annullata"},
      {1, u"Cours annulé", u"XA", OCEC_Utilisateur, u"Cours annulé", u"XA", u"Cours annulé"},
      {0, u"conseil de classe", u"C1", OCEC_Pre_AnnuleParConseil, u"Conseil de classe", u"CC", u"Conseil de classe"},
      {0, u"?", u"", OCEC_Pre_ATraiter, u"Autres", u"?", u"?"},
      {0, u"Sortie", u"SO", OCEC_Utilisateur, u"Sortie", u"SO", u"Sortie"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Texte));
    TypeEtiquetteCours E{};
    E.Code = C.Code;
    // The order matters: the standard texts come first, and the label is built from its text only
    // when none matches.
    if (!ReconnaitreEtiquetteStandard(C.Texte, C.Pays, E)) ConstruireEtiquetteDepuisLibelle(C.Texte, C.Code, E);
    EXPECT_EQ(E.OrigineCreation, C.Origine);
    EXPECT_EQ(E.Raison, C.Raison);
    EXPECT_EQ(E.Code, C.CodeLu);
    EXPECT_EQ(E.Libelles[TypeGenreRessource::Professeur], C.TexteProfesseur);
    // Both routes leave the group's text empty, even though the teacher's is filled.
    EXPECT_EQ(E.Libelles[TypeGenreRessource::Groupe], u"");
  }

  // Through the one-byte texts of this product's 10.x and the wide ones of the timetabling
  // product's 15.x.
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5});
    // Records of 10.5 have no marker, so the bytes begin with the ident; the code comes before the
    // text.
    TOctetsBloc O;
    O.C(3);
    ChaineCourteAnsi<2>(O, u"CA");
    ChaineCourteAnsi<40>(O, u"Cours annulé");
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"ETIQUETTECOURS"), O.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    const TypeEtiquetteCours E = Lue(Base, 3);
    EXPECT_EQ(E.OrigineCreation, OCEC_Pre_Annule);
    EXPECT_EQ(E.Raison, u"Annulation de séance");
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15});
    // The field order is the same as for 10.5, again without a marker, but each character takes
    // two bytes.
    TOctetsBloc O;
    O.C(4);
    ChaineCourte<2>(O, u"RS");
    ChaineCourte<40>(O, u"Réunion syndicale");
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"ETIQUETTECOURS"), O.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    const TypeEtiquetteCours E = Lue(Base, 4);
    // A text that matches nothing is kept whole: it becomes the reason and the room's text, and
    // the stored code RS stays.
    EXPECT_EQ(E.OrigineCreation, OCEC_Utilisateur);
    EXPECT_EQ(E.Raison, u"Réunion syndicale");
    EXPECT_EQ(E.Code, u"RS");
    EXPECT_EQ(E.Libelles[TypeGenreRessource::Salle], u"Réunion syndicale");
  }
}

// The seventeen built-in labels, by base: an empty base gets them all through the services, each
// protected; a label of a built-in origin under another reason gets its reason back, and a user's
// label of a built-in reason is kept as it is and protected (not adopted); a second pass adds
// nothing; a read-only base gets nothing made or renamed, what it holds still protected.
TEST_F(EtiquettesCoursStockees, LesEtiquettesPredefinies) {
  // The record is initialised before its fields are set, since it is declared without a value.
  // What comes back is the record number, which RaisonDe, Lire and EstProtege take, and not the
  // ident.
  const auto Article = [](TBaseDorEssai& B, Cardinal AIdent, TypeOrigineCreationEtiquetteCours AOrigine,
                          const char16_t* ARaison) {
    auto& T = *B.Xi().Table<TXiEtiquetteCours>();
    TypeEtiquetteCours E;
    T.InitialiserContenu(E);
    E.Ident = AIdent;
    E.OrigineCreation = AOrigine;
    E.Raison = ARaison;
    return T.CreerArticleSansControle(E);
  };
  struct TCas {
    const char* Nom;
    bool LectureSeule, AvecArticles;
    Cardinal Nombre;
  };
  // With records present the total is still 17: the renamed row 50 and the user's row 51 each
  // stand in for a built-in label, so 15 are made. Read-only, just those 2 remain.
  const TCas Cas[] = {{"base vide", false, false, 17}, {"articles présents", false, true, 17},
                      {"lecture seule", true, false, 0}, {"lecture seule avec articles", true, true, 2}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Declared before the base and therefore destroyed after it, so the services stay published
    // for the base's whole life.
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    auto& T = *Base.Xi().Table<TXiEtiquetteCours>();
    Cardinal Renommee = 0, Utilisateur = 0;
    if (C.AvecArticles) {
      Renommee = Article(Base, 50, OCEC_Pre_Deplace, u"Séance déplacée");
      Utilisateur = Article(Base, 51, OCEC_Utilisateur, u"Permanence");
    }
    // The count is taken after both passes, so a label made twice would show as more than 17.
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiEtiquetteCours::Classe(), C.LectureSeule);
    EXPECT_EQ(T.NombreArticles(), C.Nombre);
    if (C.AvecArticles) {
      EXPECT_EQ(T.RaisonDe(Renommee), C.LectureSeule ? u"Séance déplacée" : u"Déplacement de séance");
      EXPECT_EQ(T.Lire(Utilisateur).OrigineCreation, OCEC_Utilisateur);
      EXPECT_TRUE(T.EstProtege(Renommee));
      EXPECT_TRUE(T.EstProtege(Utilisateur));
      // The user's row holds the reason "Permanence" but not the built-in origin, so a search by
      // origin finds nothing. Code that searches this way must expect 0 even on an initialised
      // base.
      EXPECT_EQ(T.ChercherEtiquettePredefinie(OCEC_Pre_Permanence), 0u);
    }
    // Nothing is made on a read-only base, so the search below would give 0 and the ASSERT would
    // end the remaining cases.
    if (C.LectureSeule) continue;
    const Cardinal Conseil = T.ChercherEtiquettePredefinie(OCEC_Pre_AnnuleParConseil);
    ASSERT_NE(Conseil, 0u);
    const TypeEtiquetteCours E = T.Lire(Conseil);
    EXPECT_EQ(E.Raison, u"Conseil de classe");
    EXPECT_EQ(E.Code, u"CC");
    EXPECT_EQ(E.Libelles[TypeGenreRessource::Salle], u"Conseil de classe");
    EXPECT_EQ(E.Libelles[TypeGenreRessource::Groupe], u"");
    EXPECT_TRUE(T.EstProtege(Conseil));
    // The room-change label is made by the pass in both writable cases, so this asks about a real
    // record and not number 0.
    EXPECT_FALSE(T.EstSupprimable(T.ChercherEtiquettePredefinie(OCEC_Pre_ChangementSalle)));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
