// The stored layouts of the meeting sessions' unavailabilities, classes and teachers' rooms: the
// layout each base gets, the current records of a real base file as their byte fixtures, and the
// hostile genre byte.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/life/NetTableDor_DisponibiliteRencontre.h"
#include "school/stored/life/NetTableDor_RelationClasseSessionRencontre.h"
#include "school/stored/life/NetTableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {
namespace test {
namespace {

class DisponibilitesRencontresStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
    RecenserIdentsEssai<TXiSessionRencontre>(u"SESSIONRENCONTRE");
    RecenserIdentsEssai<TXiClasse>(u"CLASSE");
    RecenserIdentsEssai<TXiSalle>(u"SALLE");
  }
  // Teacher 3, session 4, class 5, room 6.
  static void Remplir(TBaseDorEssai& B) {
    ArticleEssai<TXiProfesseur>(B, 3, [](TypeProfesseur& P) { P.Nom = u"3"; });
    ArticleEssai<TXiSessionRencontre>(B, 4);
    ArticleEssai<TXiClasse>(B, 5, [](TypeClasse& C) { C.Nom = u"5"; });
    ArticleEssai<TXiSalle>(B, 6, [](TypeSalle& S) { S.Nom = u"6"; });
  }
  // An availability of teacher 3 in session 4 under that genre byte: minutes 0, 32 and 1439 taken.
  static TOctetsBloc Disponibilite(Byte AGenre) {
    TOctetsBloc O;
    O.C(CanariArticle).C(7).C(4).C(3).Octet(AGenre).C(1).C(1);
    for (int W = 2; W < 44; ++W) O.C(0);
    return O.C(0x80000000u);
  }
};

TEST_F(DisponibilitesRencontresStockees, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"DISPONIBILITERENCONTRE", PQV_DORVAN, {19, 9}, u""},
      {u"DISPONIBILITERENCONTRE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetDisponibiliteRencontre", 193},
      {u"DISPONIBILITERENCONTRE", PQV_VELTRAC, {19, 9}, u""},
      {u"DISPONIBILITERENCONTRE", PQV_KRT, {10}, u"TNetDisponibiliteRencontre"},
      {u"RELATIONCLASSESESSIONRENCONTRE", PQV_VELTRAC, {19, 9}, u""},
      {u"RELATIONCLASSESESSIONRENCONTRE", PQV_VELTRAC, {20, 0, 0, 0}, u"TNetRelationClasseSessionRencontre", 12},
      {u"RELATIONCLASSESESSIONRENCONTRE", PQV_KRT, {10}, u"TNetRelationClasseSessionRencontre"},
      {u"RELATIONSESSIONRENCONTREPROFSALLE", PQV_DORVAN, {19, 9}, u""},
      {u"RELATIONSESSIONRENCONTREPROFSALLE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationSessionRencontreProfSalle", 16},
      {u"RELATIONSESSIONRENCONTREPROFSALLE", PQV_KRT, {10}, u"TNetRelationSessionRencontreProfSalle"},
  });
}

// A new base file keeps an availability (193 bytes), a class link (12) and a teacher's room (16)
// as their bytes; read again, each names its articles and the minutes' block is whole.
TEST_F(DisponibilitesRencontresStockees, UneBaseFichierRelitLesRencontresALIdentique) {
  TOctetsBloc Dispo = Disponibilite(GR_Professeur), Classe, Salle;
  Classe.C(CanariArticle).C(8).C(5).C(4);
  Salle.C(CanariArticle).C(9).C(3).C(6).C(4);
  ASSERT_EQ(Dispo.Octets().size(), 4u + 193u);
  ASSERT_EQ(Classe.Octets().size(), 4u + 12u);
  ASSERT_EQ(Salle.Octets().size(), 4u + 16u);
  VerifierAllerRetourFichier(
      FDossier.Fichier("rencontres.vlt"),
      {{u"DISPONIBILITERENCONTRE", Dispo.Octets()},
       {u"RELATIONCLASSESESSIONRENCONTRE", Classe.Octets()},
       {u"RELATIONSESSIONRENCONTREPROFSALLE", Salle.Octets()}},
      [](TBaseDorEssai&) {}, &Remplir,
      [](TBaseDorEssai& Relue) {
        const Cardinal Prof = NumeroDeIdentEssai<TXiProfesseur>(Relue, 3);
        const Cardinal Session = NumeroDeIdentEssai<TXiSessionRencontre>(Relue, 4);
        const TypeDisponibiliteRencontre D = LuParIdent<TXiDisponibiliteRencontre>(Relue, 7);
        EXPECT_EQ(D.NumeroSessionRencontre, Session);
        EXPECT_EQ(D.GenreElement, GR_Professeur);
        EXPECT_EQ(D.NumeroElement, Prof);
        for (const Word M : {0, 32, 1439}) EXPECT_TRUE(TXiDisponibiliteRencontre::EstIndisponible(D.Indisponibilites, M)) << M;
        EXPECT_FALSE(TXiDisponibiliteRencontre::EstIndisponible(D.Indisponibilites, 1));
        const TypeRelationClasseSessionRencontre C = LuParIdent<TXiRelationClasseSessionRencontre>(Relue, 8);
        EXPECT_EQ(C.NumeroClasse, NumeroDeIdentEssai<TXiClasse>(Relue, 5));
        EXPECT_EQ(C.NumeroSession, Session);
        const TypeRelationSessionRencontreProfSalle S = LuParIdent<TXiRelationSessionRencontreProfSalle>(Relue, 9);
        EXPECT_EQ(S.NumeroProfesseur, Prof);
        EXPECT_EQ(S.NumeroSalle, NumeroDeIdentEssai<TXiSalle>(Relue, 6));
        EXPECT_EQ(S.NumeroSessionRencontre, Session);
      });
}

// GR_Aucun or a genre past the meetings: no element, the genre GR_Aucun, the record's error, the
// article kept with its minutes.
TEST_F(DisponibilitesRencontresStockees, UnGenreHorsDesRencontresEstLErreurDeLArticle) {
  for (const Byte Genre : {Byte(0), Byte(5), Byte(255)}) {
    SCOPED_TRACE(int(Genre));
    TBaseDorEssai Base;
    Base.Charger(PQV_DORVAN, {20, 0, 0, 0});
    Remplir(Base);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"DISPONIBILITERENCONTRE"), Disponibilite(Genre).Octets(), 1, Erreur);
    EXPECT_NE(StringVersUtf8(MessagesDe(Erreur)).find("ElementDuGenreRencontre référencé inexistante"), std::string::npos);
    const TypeDisponibiliteRencontre D = LuParIdent<TXiDisponibiliteRencontre>(Base, 7);
    EXPECT_EQ(D.GenreElement, GR_Aucun);
    EXPECT_EQ(D.NumeroElement, 0u);
    EXPECT_TRUE(TXiDisponibiliteRencontre::EstIndisponible(D.Indisponibilites, 1439));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
