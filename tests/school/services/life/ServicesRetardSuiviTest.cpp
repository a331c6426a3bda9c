// The lateness' and follow-ups' services: a creation's templates by its reason or the unknown
// reason's settings and the guardians who can be sent text messages, each lateness with its one
// follow-up, a reason's change keeping the text message, a deletion with its follow-ups and
// dossier elements, the re-alignment on the worked days, and a follow-up deleted alone.
#include <gtest/gtest.h>

#include "school/services/core/ServiceRetard.interface.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "tests/school/services/life/AideAbsencesEleves.h"

namespace qv {
namespace test {
namespace {

class ServicesRetard : public AbsencesEleves {
 protected:
  TRef<IServiceRetard> Service() { return GetServiceRetard(Liste()); }
  TXiRetard& Retards() { return Table<TXiRetard>(); }
  Cardinal Motif(Cardinal ALettre, Cardinal ASMS) {
    TypeMotifRetard M{};
    Table<TXiMotifRetard>().InitialiserContenu(M);
    M.Libelle = u"M" + IntToStr(Integer(++FIdent));
    M.NumeroLettreType = ALettre;
    M.NumeroSMSType = ASMS;
    return Table<TXiMotifRetard>().Creer(M);
  }
  Cardinal Retard(Cardinal AEleve, Cardinal APlace, Cardinal AMotif = 0) {
    Cardinal N = 0;
    Service()->Creer(AEleve, APlace, AMotif, 5, 0, N);
    return N;
  }
};

TEST_F(ServicesRetard, LesModelesDeLaCreationEtSonSuivi) {
  const Cardinal LR = LettreType(), SR = SMSType(), L2 = LettreType(), S2 = SMSType();
  ModelesInconnus(0, 0, LR, SR);
  Responsable(FEleve, true);
  const Cardinal SansMobile = Eleve(u"SansMobile");
  Responsable(SansMobile, false);
  struct TCas {
    const char* Nom;
    Cardinal Eleve, Motif, Lettre, SMS;
    TDateTime Echeance;
  } Cas[] = {
      {"unknown reason, a guardian for text messages", FEleve, 0, LR, SR, 1.0},
      {"unknown reason, no mobile", SansMobile, 0, LR, 0, 1.0},
      {"a reason without letter", FEleve, Motif(0, S2), 0, S2, 0},
      {"a reason, no mobile", SansMobile, Motif(L2, S2), L2, 0, 1.0},
  };
  Cardinal Place = this->Place(Date(2026, 10, 5));
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal N = Retard(C.Eleve, ++Place, C.Motif);
    const TypeRetard R = Retards().Lire(N);
    EXPECT_EQ(R.NumeroLettreType, C.Lettre);
    EXPECT_EQ(R.NumeroSMSType, C.SMS);
    EXPECT_EQ(R.DateEcheance, C.Echeance);
    EXPECT_EQ(R.Duree, 5u);
    EXPECT_EQ(Suivis(N, GAR_Retard).size(), 1u);
  }
  // On a model: its one follow-up too.
  TypeRetard Modele = Retards().Lire(Retards().ListeNumeros().front());
  Modele.Place = ++Place;
  Cardinal N = 0;
  Service()->CreerSurModele(Modele, N);
  EXPECT_EQ(Suivis(N, GAR_Retard).size(), 1u);
  // Refused: a missing student, teacher or reason, or the same student at the same place; nothing made.
  const auto Avant = std::pair(Retards().NombreArticles(), Table<TXiSuiviAbsenceRetard>().NombreArticles());
  Cardinal Cree = 0;
  EXPECT_THROW(Service()->Creer(0, 1, 0, 0, 0, Cree), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->Creer(FEleve, 1, 0, 0, 999, Cree), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->Creer(FEleve, 1, 999, 0, 0, Cree), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(Service()->CreerSurModele(Modele, Cree));
  EXPECT_EQ(std::pair(Retards().NombreArticles(), Table<TXiSuiviAbsenceRetard>().NombreArticles()), Avant);
}

TEST_F(ServicesRetard, UnMotifSansLettreGardeLeSMS) {
  const Cardinal L = LettreType(), S = SMSType();
  Responsable(FEleve, true);
  const Cardinal N = Retard(FEleve, Place(Date(2026, 10, 5)), Motif(L, S));
  ASSERT_EQ(Retards().Lire(N).NumeroSMSType, S);
  Service()->ModifierMotifRetard(N, Motif(0, SMSType()));
  const TypeRetard R = Retards().Lire(N);
  EXPECT_EQ(R.NumeroLettreType, 0u);
  EXPECT_EQ(R.DateEcheance, 0);
  EXPECT_EQ(R.NumeroSMSType, S);
  EXPECT_THROW(Service()->ModifierMotifRetard(N, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierLettreType(N, 999), EExceptionArticleInexistant);
}

TEST_F(ServicesRetard, LaSuppressionEmporteSuivisEtElementsDeDossier) {
  const Cardinal N = Retard(FEleve, Place(Date(2026, 10, 5)));
  TypeDossier D{};
  Table<TXiDossier>().InitialiserContenu(D);
  D.Ident = ++FIdent;
  const Cardinal Dossier = Table<TXiDossier>().CreerArticleSansControle(D);
  TypeElementDossier E{};
  E.Ident = ++FIdent;
  E.NumeroDossier = Dossier;
  E.GenreElement = GE_Retard;
  E.NumeroElement = N;
  Table<TXiElementDossier>().CreerArticleSansControle(E);
  Service()->Supprimer(N);
  EXPECT_FALSE(Retards().ArticleExiste(N));
  EXPECT_TRUE(Suivis(N, GAR_Retard).empty());
  EXPECT_TRUE(Table<TXiElementDossier>().GetListeElementsDe(N, GE_Retard).empty());
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
  // The follow-ups' own deletion leaves the lateness without follow-up.
  const Cardinal M = Retard(FEleve, Place(Date(2026, 10, 6)));
  GetServiceSuiviAbsenceRetard(Liste())->Supprimer(Suivis(M, GAR_Retard).front());
  EXPECT_TRUE(Retards().ArticleExiste(M));
  EXPECT_TRUE(Suivis(M, GAR_Retard).empty());
}

// Wednesday closed after the lateness were recorded, Tuesday a holiday: the lateness of both and
// the one past the year's end go with their follow-ups, Monday's stays.
TEST_F(ServicesRetard, ConvertirSuivantJoursOuvresEtFeries) {
  const Cardinal Lundi = Retard(FEleve, Place(Date(2026, 10, 5)) + 3);
  const Cardinal Mardi = Retard(FEleve, Place(Date(2026, 10, 6)) + 3);
  const Cardinal Mercredi = Retard(FEleve, Place(Date(2026, 10, 7)) + 3);
  const Cardinal Juillet = Retard(FEleve, Place(Date(2027, 7, 5)) + 3);
  FBase->Parametres<TParametresGrille>()->SetJoursOuvres({true, true, false, true, true, false, false});
  Ferie(Date(2026, 10, 6));
  Service()->ConvertirSuivantJoursOuvresEtFeries();
  EXPECT_TRUE(Retards().ArticleExiste(Lundi));
  for (const Cardinal N : {Mardi, Mercredi, Juillet}) {
    EXPECT_FALSE(Retards().ArticleExiste(N));
    EXPECT_TRUE(Suivis(N, GAR_Retard).empty());
  }
  EXPECT_EQ(Table<TXiSuiviAbsenceRetard>().NombreArticles(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv
