// The school base's parameter objects on a single-file base: each setter appends one "MP"
// command under the object's block with its operation and keys, an equal value appends
// nothing, and a fresh object replays the commands to the same values without appending.
#include "AideCasParametresStockes.h"
#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace test {
namespace {

// Fixture for the parameter objects, several of which need a timetable grid. The grid belongs to
// the fixture, so it outlives the objects that tests build on its address.
class ParametresVltStockes : public StoreTest {
 protected:
  // The base class prepares its own state first. The grid then gets its defaults here, before any
  // factory hands its address to a parameter object.
  void SetUp() override {
    StoreTest::SetUp();
    FGrille.InitialiserParDefaut();
  }
  // The commands of one block.
  static auto Bloc(const char16_t* ABloc) {
    // Returns a small builder bound to one block name, so a row can write C(4, keys) for a whole
    // expected command. The lambda keeps the pointer and not a copy of the text, which is fine for
    // the string literals passed here. A setter that stores one plain value uses a single key with
    // an empty name.
    return [ABloc](Integer AOperation, std::vector<String> ANoms) { return TCommandeRejouee{ABloc, AOperation, std::move(ANoms)}; };
  }
  TParametresGrille FGrille;
};

// Covers the labels of the week, the hours and the sequences, including the bulk operations that
// reset or refill them.
TEST_F(ParametresVltStockes, Libelles) {
  const auto C = Bloc(u"LIBL");
  // Several rows expect these same keys, among them the command that the bulk fill produces on its
  // way.
  const std::vector<String> Heure{u"HORAIREHEURE", u"HORAIREPLACE", u"HORAIREPOS"};
  const std::vector<String> Remplir{u"HORAIREDEPUISSAISIE", u"HORAIREHEURE", u"HORAIREPLACE", u"HORAIREPOS",
                                    u"HORAIREREPERCUTER"};
  // The rows run in order on one object. The first list holds the commands of the change, and the
  // optional second list those expected when the same change is applied again; without it, the
  // repeat must append nothing. RemplirLibelleHeures shows the difference: the first call writes
  // operations 4 and 6, and the second only 6, because the hour itself is already equal. The
  // resets 10 and 3 are written both times.
  const std::vector<TCasStocke<TParametresLibelle>> Cas = {
      {[](TParametresLibelle& P) { P.SetLibelleSemaineA(u"Semaine A"); }, {C(0, {u""})}},
      {[](TParametresLibelle& P) { P.SetLibelleSemaineB(u"Semaine B"); }, {C(1, {u""})}},
      {[](TParametresLibelle& P) { P.SetHeureLibelleHoraire(H_Fin, 3, EncodeTime(10, 15, 0, 0)); }, {C(4, Heure)}},
      {[](TParametresLibelle& P) { P.SetAfficherHeureLibelleHoraire(H_Debut, 1, Imprimante, true); },
       {C(5, {u"HORAIREPLACE", u"HORAIREPOS", u"HORAIRESORTIE", u"HORAIREVISIBLE"})}},
      {[](TParametresLibelle& P) { P.RemplirLibelleHeures(5, H_Debut, false, true, EncodeTime(11, 0, 0, 0)); },
       {C(4, Heure), C(6, Remplir)},
       {C(6, Remplir)}},
      {[](TParametresLibelle& P) { P.SetStrLibelleHoraire(H_Debut, 2, u"9 h"); },
       {C(7, {u"HORAIREPLACE", u"HORAIREPOS", u"HORAIRESTRHEURE"})}},
      {[](TParametresLibelle& P) { P.SetStrSequence(1, u"M2"); }, {C(8, {u"PL", u"ST"})}},
      {[](TParametresLibelle& P) { P.SetAffichageSequence(2, Ecran, false); }, {C(9, {u"AF", u"PL", u"TS"})}},
      {[](TParametresLibelle& P) { P.RemplirSequencesParDefaut(); }, {C(10, {})}, {C(10, {})}},
      {[](TParametresLibelle& P) { P.SetStrSequence(0, u"M1"); }, {C(8, {u"PL", u"ST"})}},
      {[](TParametresLibelle& P) { P.ReinitialiserLibellesHoraires(); }, {C(3, {})}, {C(3, {})}},
      {[](TParametresLibelle& P) { P.SetHeureLibelleHoraire(H_Debut, 0, EncodeTime(7, 45, 0, 0)); }, {C(4, Heure)}},
  };
  // The factory captures the fixture to reach the grid. The source object and the one that replays
  // are both built on it, so their labels can be compared directly.
  TParametresStockes<TParametresLibelle> Base(u"LIBL", [this] { return CreerPossede<TParametresLibelle>(&FGrille); });
  Base.Creer(FDossier.Fichier("libl.vlt"));
  auto Relue = ChangerPuisRelire(Base, Cas);
  // S is the object that was changed and R the one rebuilt from the file. Comparing them covers
  // values that the rows don't spell out.
  const TParametresLibelle &S = Base.Objet(), &R = Relue->Objet();
  EXPECT_EQ(R.GetLibelleSemaineA(), u"Semaine A");
  EXPECT_EQ(R.GetLibelleSemaineB(), S.GetLibelleSemaineB());
  EXPECT_EQ(R.GetLibellesHoraires(), S.GetLibellesHoraires());
  EXPECT_EQ(R.GetSequences(), S.GetSequences());
  // This hour was set after the reset of operation 3, so it survives only if the replay keeps the
  // order of the commands. The text is derived from the time, 7:45 giving "07:45".
  EXPECT_EQ(R.GetLibelleHoraire(H_Debut, 0), u"07:45");
}

TEST_F(ParametresVltStockes, Configuration) {
  // The configuration object takes the address of the year's parameters. Annee is declared before
  // Base, so it is destroyed after it.
  TParametresAnnee Annee(&FGrille);
  Annee.InitialiserValeurs();
  const auto C = Bloc(u"PCF");
  using P = TParametresConfiguration;
  // Times of day are fractions of a day, 14.0 / 24 being 14:00. Only the end date and the second
  // slot lead to keys, "DFSI" and "SA2"; the slot at index 0 gives none, and the number in the key
  // counts from one.
  TypeSuspensionImport Suspension;
  Suspension.DateFinSuspensionImport = EncodeDate(2026, 12, 24);
  Suspension.Creneaux[0] = {false, 8.0 / 24, 12.0 / 24};
  Suspension.Creneaux[1] = {true, 14.0 / 24, 18.0 / 24};
  TypeVerrouillageSemaines Verrou;
  Verrou.DomaineVerrouillage.InclureIntervalle(3, 5);
  Verrou.ClotureAutomatique = true;
  // Operation 1 sets the display kind and the rank together, then 2 and 3 change them one at a
  // time. The replay must therefore end on the later values, greElevesDeNiveau and 7, and not on
  // the 4 written first.
  const std::vector<TCasStocke<P>> Cas = {
      {[](P& O) { O.SetGestionParEleves(true); }, {C(0, {u""})}},
      {[](P& O) { O.SetGenreAffichageEtRangRessourceEleve(greElevesDeGroupe, 4); }, {C(1, {u"GA", u"RS"})}},
      {[](P& O) { O.SetGenreAffichageRessourceEleve(greElevesDeNiveau); }, {C(2, {u""})}},
      {[](P& O) { O.SetRangRessourceEleve(7); }, {C(3, {u""})}},
      {[](P& O) { O.SetAfficherSequences(true); }, {C(4, {u""})}},
      {[](P& O) { O.SetDisciplineProfesseurAffichee(true); }, {C(5, {u""})}},
      {[](P& O) { O.SetCommentaireBase(u"Base de l'année"); }, {C(6, {u""})}},
      {[](P& O) { O.SetFichierRacineHTML(u"index.html"); }, {C(7, {u""})}},
      {[&](P& O) { O.SetVerrouillageSemaines(Verrou); }, {C(8, {u"ClotureAuto", u"DomaineVerrou"})}},
      {[](P& O) { O.SetNomFichierDOS(true); }, {C(9, {u""})}},
      {[](P& O) { O.SetCompresserFichierDeNotes(false); }, {C(10, {u""})}},
      {[](P& O) { O.SetGestionFilieres(true); }, {C(11, {u""})}},
      {[&](P& O) { O.SetSuspensionImport(Suspension); }, {C(12, {u"DFSI", u"SA2"})}},
      {[](P& O) { O.SetNumeroCourrier(41); }, {C(13, {u""})}},
      {[](P& O) { O.SetGestionEntrepriseActive(false); }, {C(14, {u""})}},
      {[](P& O) { O.SetGestionENTActive(true); }, {C(15, {u""})}},
      {[](P& O) { O.SetGestionAppelsNonFaits(false); }, {C(16, {u""})}},
      {[](P& O) { O.SetActivationParGenreRepas(RepasSoir, true); }, {C(17, {u"ADPS"})}},
      {[](P& O) {
         // The record is read, changed in two fields and written back whole. The command still
         // holds only the two keys of those fields, so a setter that recorded the entire structure
         // would fail this row.
         TypeParametresServiceParDefaut L = O.GetParametresServiceParDefaut();
         L.ProfSousMatiere = false;
         L.AppreciationParSousService = true;
         O.SetParametresServiceParDefaut(L);
       },
       {C(18, {u"APSS", u"PSM"})}},
      {[](P& O) { O.SetDeconnexionAutomatique({true, 600}); }, {C(19, {u"DECO", u"DELAI"})}},
      {[](P& O) { O.SetTailleMaxDocJointEtablissement(2048); }, {C(20, {u""})}},
      {[](P& O) { O.SetVerrouillerCDTVises(true); }, {C(21, {u""})}},
      {[](P& O) { O.SetSemainesCalendaires(true); }, {C(22, {u""})}},
      {[](P& O) { O.SetGestionB2I(true); }, {C(23, {u""})}},
      {[](P& O) { O.SetGestionECTS(true); }, {C(24, {u""})}},
      {[](P& O) { O.SetMiseAJourBrevet(true); }, {C(25, {u""})}},
  };
  // Capturing by reference is enough, since the factory is used only while Annee is in scope.
  TParametresStockes<P> Base(u"PCF", [&] { return CreerPossede<P>(&Annee); });
  Base.Creer(FDossier.Fichier("pcf.vlt"));
  auto Relue = ChangerPuisRelire(Base, Cas);
  const P &S = Base.Objet(), &R = Relue->Objet();
  EXPECT_EQ(R.GetGenreAffichageRessourceEleve(), greElevesDeNiveau);
  EXPECT_EQ(R.GetRangRessourceEleve(), 7);
  EXPECT_EQ(R.GetCommentaireBase(), S.GetCommentaireBase());
  EXPECT_EQ(R.GetFichierRacineHTML(), u"index.html");
  EXPECT_EQ(R.GetVerrouillageSemaines(), Verrou);
  EXPECT_EQ(R.GetSuspensionImport(), Suspension);
  EXPECT_EQ(R.GetNumeroCourrier(), 41u);
  EXPECT_EQ(R.GetActivationsParGenreRepas(), S.GetActivationsParGenreRepas());
  EXPECT_EQ(R.GetParametresServiceParDefaut(), S.GetParametresServiceParDefaut());
  EXPECT_EQ(R.GetDeconnexionAutomatique(), S.GetDeconnexionAutomatique());
  EXPECT_EQ(R.GetTailleMaxDocJointEtablissement(), 2048);
  // These getters share one signature, so a list of member pointers can check them in a loop. A
  // new boolean parameter needs its getter here as well as a row above, or its replayed value goes
  // unchecked.
  for (auto Lire : {&P::GetGestionParEleves, &P::GetAfficherSequences, &P::GetDisciplineProfesseurAffichee,
                    &P::GetNomFichierDOS, &P::GetCompresserFichierDeNotes, &P::GetGestionFilieres,
                    &P::GetGestionEntrepriseActive, &P::GetGestionENTActive, &P::GetGestionAppelsNonFaits,
                    &P::GetVerrouillerCDTVises, &P::GetSemainesCalendaires, &P::GetGestionB2I, &P::GetGestionECTS,
                    &P::GetMiseAJourBrevet})
    EXPECT_EQ((R.*Lire)(), (S.*Lire)());
}

// Covers the timetable calculation options, with numbers, sets of flags and small records in the
// same block.
TEST_F(ParametresVltStockes, Calculateur) {
  const auto C = Bloc(u"CALC");
  using P = TParametresCalculateur;
  // Kept in a local because the setter's row and the final comparison both use it.
  TypeDiagnostics Diagnostics{DiagIndisponibiliteSoupleProf, DiagRecreation};
  // Commands hold just what differs from the current state. The weights have four fields but write
  // three keys, as one already had its value. The priorities write "P1" and "P3" without a "P2"
  // for the same reason. The ignored days 0x41 are bits 0 and 6 of the set.
  const std::vector<TCasStocke<P>> Cas = {
      {[](P& O) { O.SetOptionCalcul(TrouProf, 77); }, {C(0, {u"GR", u"VL"})}},
      {[](P& O) { O.SetOptionMultiCalcul(9, 1, 5, 2); }, {C(1, {u"CR", u"DB", u"FN", u"PS"})}},
      {[](P& O) { O.SetRegrouperAutourDemiPension(true); }, {C(2, {u""})}},
      {[](P& O) { O.SetOptionsCalculQuinzaines({oqMaxHoraireProfStrictChaqueQuinzaine}); }, {C(3, {u""})}},
      {[](P& O) { O.SetInfosPoids({40, 12, 0, 9}); }, {C(5, {u"AM", u"MAT", u"MAX"})}},
      {[](P& O) { O.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(0x41)); }, {C(6, {u""})}},
      {[](P& O) { O.SetRepartitionServicesDP(false); }, {C(7, {u""})}},
      {[](P& O) { O.SetRegroupementRencontres({rrProfs, rrResponsables}); }, {C(8, {u""})}},
      {[](P& O) { O.SetMaxContraintesParRessource(12); }, {C(9, {u""})}},
      {[&](P& O) { O.SetIndispANePasAppliquer(Diagnostics); }, {C(10, {u""})}},
      {[](P& O) { O.SetAssouplissement(aspSuccessionMatiere, {true, 3, -5, 7}); }, {C(11, {u"AC", u"GR", u"NB", u"S1", u"S2"})}},
      {[](P& O) { O.SetViolationsActives(true); }, {C(12, {u""})}},
      {[](P& O) { O.SetEtalerCoursSurSemaine(true); }, {C(13, {u""})}},
      {[](P& O) { O.SetAutoriserDepassementSeuils(true); }, {C(14, {u""})}},
      {[](P& O) { O.SetPrioritesOptimisation(ttoClasses, {tcoAucun, tcoIsoles, tcoTrous}); }, {C(15, {u"GO", u"P1", u"P3"})}},
  };
  TParametresStockes<P> Base(u"CALC", [this] { return CreerPossede<P>(&FGrille); });
  Base.Creer(FDossier.Fichier("calc.vlt"));
  auto Relue = ChangerPuisRelire(Base, Cas);
  const P &S = Base.Objet(), &R = Relue->Objet();
  EXPECT_EQ(R.GetOptionsCalcul(), S.GetOptionsCalcul());
  EXPECT_EQ(R.GetOptionsMultiCalcul(), S.GetOptionsMultiCalcul());
  EXPECT_EQ(R.GetOptionsCalculQuinzaines(), S.GetOptionsCalculQuinzaines());
  // The extra parentheses are needed: without them the preprocessor would take the commas inside
  // the braces as separators between macro arguments.
  EXPECT_EQ(R.GetInfosPoids(), (TypeInfosPoids{40, 12, 0, 9}));
  EXPECT_EQ(R.GetJourneesAIgnorer(), S.GetJourneesAIgnorer());
  EXPECT_EQ(R.GetRegroupementRencontres(), S.GetRegroupementRencontres());
  EXPECT_EQ(R.GetIndispANePasAppliquer(), Diagnostics);
  EXPECT_EQ(R.GetAssouplissements(), S.GetAssouplissements());
  EXPECT_EQ(R.GetPrioritesOptimisation(), S.GetPrioritesOptimisation());
  // The plain switches are compared with the source object through member pointers, as they all
  // have the same getter type.
  for (auto Lire : {&P::GetRegrouperAutourDemiPension, &P::GetRepartitionServicesDP, &P::GetViolationsActives,
                    &P::GetEtalerCoursSurSemaine, &P::GetAutoriserDepassementSeuils})
    EXPECT_EQ((R.*Lire)(), (S.*Lire)());
  EXPECT_EQ(R.GetMaxContraintesParRessource(), 12u);
}

// Covers the absence threshold, the closing days and the count of half-days. Adding a closing day
// is recorded even when the day is already there, unlike the two plain values.
TEST_F(ParametresVltStockes, AbsencesStatistiquesEtJoursDeFermeture) {
  const auto C = Bloc(u"DEP");
  const TDateTime Jour = EncodeDate(2026, 11, 11);
  const std::vector<String> Fermeture{u"DJ", u"JO", u"OA"};
  const std::vector<TCasStocke<TParametresDEP>> Cas = {
      {[](TParametresDEP& O) { O.SetSeuilDEP(3.0 / 24); }, {C(1, {u""})}},
      // Added twice: two commands, one date.
      {[&](TParametresDEP& O) { O.SetJourFermeture(ApresMidi, Jour, true); }, {C(2, Fermeture)}, {C(2, Fermeture)}},
      {[&](TParametresDEP& O) { O.SetJourFermeture(Matin, Jour + 7, true); }, {C(2, Fermeture)}, {C(2, Fermeture)}},
      {[](TParametresDEP& O) { O.SetNbDemiJourneesOuvrees(300); }, {C(3, {u""})}},
  };
  TParametresStockes<TParametresDEP> Base(u"DEP", [] { return CreerPossede<TParametresDEP>(); });
  Base.Creer(FDossier.Fichier("dep.vlt"));
  auto Relue = ChangerPuisRelire(Base, Cas);
  const TParametresDEP& R = Relue->Objet();
  // The threshold is three hours as a fraction of a day, 0.125. Binary floating point holds that
  // number exactly, so a strict comparison is sound.
  EXPECT_EQ(R.GetSeuilDEP(), 3.0 / 24);
  // The set keeps one date although the file has two commands for it, so replaying a repeated
  // addition must not create a duplicate. Morning and afternoon are separate sets: 11 November is
  // only in the afternoon one, and 18 November, seven days later, only in the morning one.
  EXPECT_EQ(R.GetJoursFermeture().Ensemble(ApresMidi).Dates(), std::vector<TDateTime>{Jour});
  EXPECT_EQ(R.GetJoursFermeture().Ensemble(Matin).Dates(), std::vector<TDateTime>{Jour + 7});
  EXPECT_EQ(R.GetNbDemiJourneesOuvrees(), 300);
}

// Three small objects are tested in turn. Each has its own scope and its own file, so the names C,
// Base and Relue can be used again and no commands mix.
TEST_F(ParametresVltStockes, ExportNotanetGEPEtStatistiques) {
  {
    const auto C = Bloc(u"EXP");
    TParametresStockes<TParametresExportNotanet> Base(u"EXP", [] { return CreerPossede<TParametresExportNotanet>(); });
    Base.Creer(FDossier.Fichier("exp.vlt"));
    auto Relue = ChangerPuisRelire<TParametresExportNotanet>(
        Base, {{[](TParametresExportNotanet& O) { O.SetOptionExportMMNonCalculees(ExportSouple); }, {C(0, {u""})}},
               {[](TParametresExportNotanet& O) { O.SetOptionExportMMFacultative(true); }, {C(1, {u""})}}});
    EXPECT_EQ(Relue->Objet().GetOptionExportMMNonCalculees(), ExportSouple);
    EXPECT_TRUE(Relue->Objet().GetOptionExportMMFacultative());
  }
  {
    const auto C = Bloc(u"PGEP");
    TParametresStockes<TParametresGEP> Base(u"PGEP", [] { return CreerPossede<TParametresGEP>(); });
    // Checked before the file is created, to fix the default version. Since it is GEP13, setting
    // PROSEC below is a real change and must write a command.
    EXPECT_EQ(Base.Objet().GetVersionImportGEP(), GEP13);
    Base.Creer(FDossier.Fichier("pgep.vlt"));
    auto Relue = ChangerPuisRelire<TParametresGEP>(
        Base, {{[](TParametresGEP& O) { O.SetConformiteMEFSDepuisGEP(true); }, {C(0, {u""})}},
               {[](TParametresGEP& O) { O.SetNumeroServiceGEPAGenerer(8); }, {C(1, {u""})}},
               {[](TParametresGEP& O) { O.SetBaseCreeeAPartirDePROECO(true); }, {C(2, {u""})}},
               {[](TParametresGEP& O) { O.SetVersionImportGEP(PROSEC); }, {C(3, {u""})}}});
    const TParametresGEP& R = Relue->Objet();
    EXPECT_TRUE(R.GetConformiteMEFSDepuisGEP());
    EXPECT_EQ(R.GetNumeroServiceGEPAGenerer(), 8u);
    EXPECT_TRUE(R.GetBaseCreeeAPartirDePROECO());
    EXPECT_EQ(R.GetVersionImportGEP(), PROSEC);
  }
  {
    const auto C = Bloc(u"STAT");
    TParametresStockes<TParametresStatistiques> Base(u"STAT", [] { return CreerPossede<TParametresStatistiques>(); });
    EXPECT_TRUE(Base.Objet().GetCompterTrousAutourDPProf());  // the French defaults
    Base.Creer(FDossier.Fichier("stat.vlt"));
    // Both rows set false. A setter writes nothing for an equal value, so these rows depend on the
    // defaults being true.
    auto Relue = ChangerPuisRelire<TParametresStatistiques>(
        Base, {{[](TParametresStatistiques& O) { O.SetCompterTrousAutourDPProf(false); }, {C(0, {u""})}},
               {[](TParametresStatistiques& O) { O.SetCompterTrousAutourDPClasse(false); }, {C(1, {u""})}}});
    EXPECT_FALSE(Relue->Objet().GetCompterTrousAutourDPProf());
    EXPECT_FALSE(Relue->Objet().GetCompterTrousAutourDPClasse());
  }
}

// A BMP file of ATaille bytes: "BM", its size, then bytes of AMotif.
TBitmap ImageBMP(Cardinal ATaille, Byte AMotif) {
  // The picture goes through a memory stream because the bitmap is loaded from one. Only the
  // signature and the size are filled in properly, so the result is good for storing and
  // comparing, not for drawing. ATaille must be at least 6, or the header writes would pass the
  // end of the buffer.
  TMemoryStream Flux;
  TBytes Octets(ATaille, AMotif);
  Octets[0] = 'B';
  Octets[1] = 'M';
  // The size takes bytes 2 to 5, lowest byte first, as the BMP format requires. For 40 the loop
  // writes 40, 0, 0, 0.
  for (int I = 0; I < 4; ++I) Octets[2 + I] = static_cast<Byte>(ATaille >> (8 * I));
  Flux.WriteBuffer(Octets.data(), ATaille);
  // Writing left the position at the end of the stream; without going back to the start, the load
  // would find no bytes to read.
  Flux.SetPosition(0);
  TBitmap Image;
  Image.ChargerDepuisFlux(Flux);
  return Image;
}

// Covers the two signatures and the stamp, whose content is binary and not a simple value.
TEST_F(ParametresVltStockes, ImagesDIdentite) {
  const auto C = Bloc(u"PID");
  // The sizes and fill bytes differ, so a picture restored into the wrong field can't pass for the
  // right one.
  const TBitmap Signature = ImageBMP(40, 7), Cachet = ImageBMP(64, 9);
  // Recorded changed or not; an empty image clears the signature and still records 15.
  const std::vector<TCasStocke<TParametresIdentite>> Cas = {
      {[&](TParametresIdentite& O) { O.SetBitmapSignature(Signature); }, {C(15, {u""})}, {C(15, {u""})}},
      {[&](TParametresIdentite& O) { O.SetBitmapSignatureAdj(Signature); }, {C(16, {u""})}, {C(16, {u""})}},
      {[&](TParametresIdentite& O) { O.SetBitmapCachet(Cachet); }, {C(17, {u""})}, {C(17, {u""})}},
      {[&](TParametresIdentite& O) { O.SetBitmapSignature(TBitmap()); }, {C(15, {u""})}, {C(15, {u""})}},
  };
  // This object depends on neither the grid nor the year, so its factory captures nothing.
  TParametresStockes<TParametresIdentite> Base(u"PID", [] { return CreerPossede<TParametresIdentite>(); });
  Base.Creer(FDossier.Fichier("pid.vlt"));
  auto Relue = ChangerPuisRelire(Base, Cas);
  const TParametresIdentite& R = Relue->Objet();
  // The signature was stored first and emptied by the last row. The replay must apply both
  // commands in that order, or the old picture would come back.
  EXPECT_TRUE(R.GetBitmapSignature().Vide());
  EXPECT_TRUE(Base.Objet().GetBitmapSignature().Vide());
  // The assistant field was given the same picture as the signature. It must keep it, which shows
  // that emptying one field leaves the other alone.
  EXPECT_EQ(R.GetBitmapSignatureAdj(), Signature);
  EXPECT_EQ(R.GetBitmapCachet().Octets(), Cachet.Octets());
}

// Covers the printing options, where two setters take a whole record but store only the fields
// that changed.
TEST_F(ParametresVltStockes, Impression) {
  const auto C = Bloc(u"IMP");
  using P = TParametresImpression;
  const std::vector<TCasStocke<P>> Cas = {
      {[](P& O) { O.SetImprimerMoyenneGenerale(false); }, {C(0, {u""})}},
      {[](P& O) { O.SetImpressionAlarmeSurNombrePages(true); }, {C(1, {u""})}},
      {[](P& O) { O.SetImpressionSeuilAlarmeSurNombrePages(250); }, {C(2, {u""})}},
      {[](P& O) {
         // Removing one option changes the set under "ROISS", and the annotation switch is stored
         // under "RIA". The other fields of the record come from the current object and write
         // nothing.
         TypeParamImpServicesReleve L = O.GetParamImpServicesReleve();
         L.OptionsSousService.Exclure(OISR_Dispense);
         L.ImprimerAnnotation = false;
         O.SetParamImpServicesReleve(L);
       },
       {C(3, {u"RIA", u"ROISS"})}},
      {[](P& O) {
         // Only one member of the option set changes here, yet the key carries the set as a whole,
         // so the replay replaces it and does not remove a single option.
         TypeParamImpBulletin L = O.GetParamImpBulletin();
         L.OptionsService.Exclure(OISB_SansAppreciation);
         O.SetParamImpBulletin(L);
       },
       {C(4, {u"BOIS"})}},
  };
  TParametresStockes<P> Base(u"IMP", [] { return CreerPossede<P>(); });
  // 511 is nine bits set, so every one of bits 0 to 8 is on by default. This gives the starting
  // point for the 255 expected at the end.
  EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(Base.Objet().GetParamImpBulletin().OptionsService), 511u);
  Base.Creer(FDossier.Fichier("imp.vlt"));
  auto Relue = ChangerPuisRelire(Base, Cas);
  const P &S = Base.Objet(), &R = Relue->Objet();
  EXPECT_FALSE(R.GetImprimerMoyenneGenerale());
  EXPECT_TRUE(R.GetImpressionAlarmeSurNombrePages());
  EXPECT_EQ(R.GetImpressionSeuilAlarmeSurNombrePages(), 250u);
  EXPECT_EQ(R.GetParamImpServicesReleve(), S.GetParamImpServicesReleve());
  EXPECT_EQ(R.GetParamImpBulletin(), S.GetParamImpBulletin());
  // Taking out OISB_SansAppreciation removes 256 from 511, which leaves 255. That option is thus
  // bit 8, and its position must not move, because the stored number depends on it.
  EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(R.GetParamImpBulletin().OptionsService), 255u);
}

// Covers the settings for changes of site: how they are activated, the pauses, and the limits for
// teachers and pupils.
TEST_F(ParametresVltStockes, Sites) {
  const auto C = Bloc(u"SIT");
  using P = ::qv::TParametresSite;  // not the store tests' own class of that name
  // The numbered pause setters share an operation and put the pause in "PAU". In the same way, the
  // teacher and pupil limits both use operation 3, and "GRES" tells them apart.
  const std::vector<TCasStocke<P>> Cas = {
      {[](P& O) { O.SetGenreActivation(SurPauses); }, {C(0, {u""})}},
      {[](P& O) { O.SetActivationPause2(true); }, {C(1, {u"ACT", u"PAU"})}},
      {[](P& O) { O.SetPositionPause3(6); }, {C(2, {u"PAU", u"POS"})}},
      {[](P& O) { O.SetMaxChangementsProfs(5); }, {C(3, {u"GRES", u"MAX"})}},
      {[](P& O) { O.SetMaxChangementsEleves(2); }, {C(3, {u"GRES", u"MAX"})}},
  };
  TParametresStockes<P> Base(u"SIT", [] { return CreerPossede<P>(); });
  Base.Creer(FDossier.Fichier("sit.vlt"));
  auto Relue = ChangerPuisRelire(Base, Cas);
  const P& R = Relue->Objet();
  EXPECT_EQ(R.GetGenreActivation(), SurPauses);
  // Pause 1 was never activated, so the command for pause 2 must not have touched it.
  EXPECT_FALSE(R.GetActivationPause(1));
  EXPECT_TRUE(R.GetActivationPause(2));
  EXPECT_EQ(R.GetPositionPause(3), 6u);
  // Pause 2 keeps its default position of 1 although pause 3 moved to 6, which shows that the
  // replay used the pause number from the command.
  EXPECT_EQ(R.GetPositionPause(2), 1u);
  // The pupil limit was written after the teacher limit under the same operation. Finding 5 and 2
  // proves that the second command did not overwrite the first.
  EXPECT_EQ(R.GetMaxChangementsProfs(), 5u);
  EXPECT_EQ(R.GetMaxChangementsEleves(), 2u);
}

}  // namespace
}  // namespace test
}  // namespace qv
