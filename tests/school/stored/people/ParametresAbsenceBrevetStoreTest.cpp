// The absence and exam parameters on a single-file base: one command per change, replayed to
// the same values; replays out of range raise and store nothing.
#include "AideCasParametres.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"

namespace qv {
namespace test {
namespace {

class ParametresAbsenceBrevetStockes : public StoreTest {};

TEST_F(ParametresAbsenceBrevetStockes, AbsencesChaqueSetteurUneCommandeRejouee) {
  using P = TParametresAbsenceEleve;
  TParametresStockes<P> Base(u"ABS", [] { return CreerPossede<P>(); });
  Base.Creer(FDossier.Fichier("abs.vlt"));
  // Each row gives the command number, the change, and the parameter names its command carries; a
  // lone value goes under the empty name. A row must really change something, since setting the
  // current value records no command.
  auto Relue = VerifierCasParametres<P>(
      Base, u"ABS",
      {{0, [](P& A) { A.SetDemiJourneeBruteBulletin(false); }, {u""}},
       {1, [](P& A) { A.SetReglementAbsenceAuto(true); }, {u""}},
       {2, [](P& A) { A.SetModelesDeMotifInconnu({7, 0, 9, 0}); }, {u"LTA", u"STA"}},
       {2, [](P& A) { A.SetModelesDeMotifInconnu({7, 3, 9, 4}); }, {u"LTR", u"STR"}},
       {3, [](P& A) { A.SetPriseEnCompteCoursCalculDansDJ(true); }, {u""}},
       {4, [](P& A) { A.SetSaisieAbsOuverteAutorisee(true); }, {u""}},
       {5, [](P& A) { A.SetDureeRetardDefaut(10); }, {u""}},
       {6, [](P& A) { A.SetAutorisationProfASupprimerAbsenceVS(true); }, {u""}},
       {7, [](P& A) { A.SetSaisieAbsDElevesEnStageAutorise(true); }, {u""}},
       {8, [](P& A) { A.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true); }, {u""}}});
  // R points into the reread base, so Relue has to live as long as R is used.
  const P& R = Relue->Objet();
  EXPECT_FALSE(R.GetDemiJourneeBruteBulletin());
  EXPECT_TRUE(R.GetReglementAbsenceAuto());
  EXPECT_EQ(R.GetModelesDeMotifInconnu(), (TypeModelesDeMotifInconnu{7, 3, 9, 4}));
  EXPECT_TRUE(R.GetPriseEnCompteCoursCalculDansDJ());
  EXPECT_TRUE(R.GetSaisieAbsOuverteAutorisee());
  EXPECT_EQ(R.GetDureeRetardDefaut(), 10u);
  EXPECT_TRUE(R.GetAutorisationProfASupprimerAbsenceVS());
  EXPECT_TRUE(R.GetSaisieAbsDElevesEnStageAutorise());
  // The stored value is read here because the plain getter already answers true on a new base and
  // would prove nothing.
  EXPECT_TRUE(R.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJStockee());
}

TEST_F(ParametresAbsenceBrevetStockes, DureeRetardParDefautCinqNeRecordRien) {
  TParametresStockes<TParametresAbsenceEleve> Base(u"ABS", [] { return CreerPossede<TParametresAbsenceEleve>(); });
  Base.Creer(FDossier.Fichier("abs.vlt"));
  EXPECT_EQ(Base.Objet().GetDureeRetardDefaut(), 5u);
  EXPECT_TRUE(Base.Objet().GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ()) << "always in force";
  // Snapshot of the new file: setting the delay to 5, its value already, must leave every byte as
  // it was.
  const TBytes Cree = Base.Octets();
  Base.Changer([](TParametresAbsenceEleve& A) { A.SetDureeRetardDefaut(5); });
  EXPECT_EQ(Base.Octets(), Cree);
  Base.Changer([](TParametresAbsenceEleve& A) { A.SetDureeRetardDefaut(10); });
  // Of the two changes only the one to 10 is replayed, as a single command 5.
  EXPECT_EQ(Base.Relire()->Commandes(), (std::vector<TCommandeRejouee>{{u"ABS", 5, {u""}}}));
}

TEST_F(ParametresAbsenceBrevetStockes, BrevetChaqueSetteurUneCommandeRejouee) {
  using P = TParametresBrevet;
  TParametresStockes<P> Base(u"BRE", [] { return CreerPossede<P>(); });
  Base.Creer(FDossier.Fichier("bre.vlt"));
  EXPECT_EQ(Base.Objet().GetArrondiGeneral(), DemiPointSuperieur);
  EXPECT_EQ(Base.Objet().GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u);
  EXPECT_EQ(Base.Objet().GetSeuilAffectationMaitrise(Aff_Auto_Avis), 28160u);
  auto Relue = VerifierCasParametres<P>(
      Base, u"BRE",
      {{0, [](P& B) { B.SetArrondiGeneral(PointLePlusProche); }, {u""}},
       {1, [](P& B) { B.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 0x6000); }, {u"GSAM", u"SAM"}},
       {2, [](P& B) { B.SetMasquerMatiereHistoireDesArts(true); }, {u""}}});
  const P& R = Relue->Objet();
  EXPECT_EQ(R.GetArrondiGeneral(), PointLePlusProche);
  EXPECT_EQ(R.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 0x6000u);
  // The threshold that was not named keeps its initial value through the replay.
  EXPECT_EQ(R.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u);
  EXPECT_TRUE(R.GetMasquerMatiereHistoireDesArts());
}

TEST(ParametresBrevet, UneValeurHorsEnumerationLeveEtNeStockeRien) {
  TParametresBrevet B;
  // Gives the object its initial values without a file; the last three checks compare against
  // them.
  B.InitialiserValeurs();
  TDictionnaireParametres Arrondi;
  Arrondi.Ajouter(u"", TParametresBase::CreerParametreCardinal(7, u""));
  // The number 7 is no rounding mode, so the replay raises instead of converting it.
  EXPECT_THROW(B.Rejouer(0, Arrondi), ERangeError);
  TDictionnaireParametres Seuil;
  Seuil.Ajouter(u"GSAM", TParametresBase::CreerParametreCardinal(2, u"GSAM"));
  Seuil.Ajouter(u"SAM", TParametresBase::CreerParametreCardinal(1, u"SAM"));
  EXPECT_THROW(B.Rejouer(1, Seuil), ERangeError);
  // Checked after both failed replays: the rounding and the two thresholds are still the initial
  // ones, so a refused command leaves no partial change.
  EXPECT_EQ(B.GetArrondiGeneral(), DemiPointSuperieur);
  EXPECT_EQ(B.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560u);
  EXPECT_EQ(B.GetSeuilAffectationMaitrise(Aff_Auto_Avis), 28160u);
}

}  // namespace
}  // namespace test
}  // namespace qv
