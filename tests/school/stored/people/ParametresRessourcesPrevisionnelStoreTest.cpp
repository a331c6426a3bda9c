// The resources ("RESS") and forecast ("PRV") parameters on a single-file base: each change
// appends one "MP" command holding only what changed, an equal value appends nothing, and
// reopening replays the commands to the same values without appending; their defaults; a
// replayed value outside its enumeration or set raises ERangeError and stores nothing.
#include "AideCasParametres.h"
#include "core/serial/ParametreString.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/Type_OptionsNommageGroupe.h"

namespace qv {
namespace test {
namespace {

// Exercises two parameter blocks whose larger settings are structures, recorded field by field
// instead of as a whole. The stored tests pass their cases to ChangerEtRelire, which applies them,
// checks the file and returns the reread base for the value checks. The others work on bare
// objects: defaults, the packing of the naming pattern, and replays that must be refused as a
// whole. Each object needs InitialiserValeurs, or creation through a base, before its values are
// compared.
class ParametresRessourcesPrevisionnelStockes : public StoreTest {};

// Applies each case twice (the second appends nothing) on a created base of block ABloc, then
// rereads the file: the replayed commands are the cases', and the replay appends nothing.
template <class TParam>
std::unique_ptr<TParametresStockes<TParam>> ChangerEtRelire(TParametresStockes<TParam>& ABase, const String& ABloc,
                                                             const std::string& AFichier,
                                                             const std::vector<TCasParametre<TParam>>& ACas) {
  // Filled in the order of the cases, so the comparison after rereading checks the order of the
  // commands as well as their operations and names.
  std::vector<TCommandeRejouee> Attendues;
  for (const auto& C : ACas) {
    ABase.Changer(C.Appel);
    // Measured between the two identical calls: the first may append, the second may not. Cases
    // that copy the current structure and edit it get back the already changed values the second
    // time, so they pass an equal structure.
    const TBytes Avant = ABase.Octets();
    ABase.Changer(C.Appel);
    EXPECT_EQ(ABase.Octets(), Avant) << "an equal value records nothing (op " << C.Operation << ")";
    Attendues.push_back({ABloc, C.Operation, C.Noms});
  }
  // Saved before Relire, so that anything appended while the commands are replayed would show up
  // as a difference.
  const TBytes Ecrit = ABase.Octets();
  auto Relue = ABase.Relire();
  EXPECT_EQ(Relue->Commandes(), Attendues) << AFichier;
  EXPECT_EQ(ABase.Octets(), Ecrit) << "a replay records no command";
  return Relue;
}

TEST_F(ParametresRessourcesPrevisionnelStockes, RessourcesEnregistreesEtRejouees) {
  const TypePatternNommageGroupe Motif{eongNiveau, eongClasse, eongSuff, eongNumABC};
  // A case copies the current structure, edits some fields and hands the whole back; the setter
  // must work out which fields differ and name only those. Cases with the same operation build on
  // each other: the second change to the part names keeps the F set by the first. Starting from a
  // fresh structure instead would change more fields and so add names to the command.
  const std::vector<TCasParametre<TParametresRessources>> Cas = {
      {1, [](TParametresRessources& P) { auto N = P.GetNommageParties(); N.FNomPartieFille = u"F"; P.SetNommageParties(N); },
       {u"NomPartFille"}},
      {1, [](TParametresRessources& P) {
         auto N = P.GetNommageParties();
         N.FPrefixerAvecClasse = false;
         N.FSuffixePartiesDbl = u"D#";
         P.SetNommageParties(N);
       },
       {u"PrefAvecClasse", u"PrefSuffPartiesDebl"}},
      {2, [&](TParametresRessources& P) { auto N = P.GetNommageGroupes(); N.PatternNom = Motif; P.SetNommageGroupes(N); },
       {u"PatternNom"}},
      // The suffix alone: the replay keeps the pattern set before.
      {2, [](TParametresRessources& P) { auto N = P.GetNommageGroupes(); N.SuffixeNom = u"G-"; P.SetNommageGroupes(N); },
       {u"SuffixeNom"}},
      {3, [](TParametresRessources& P) { P.SetQuotiteProfesseurParDefaut(0.8); }, {u""}},
  };
  TParametresStockes<TParametresRessources> Base(u"RESS", [] { return CreerPossede<TParametresRessources>(); });
  Base.Creer(FDossier.Fichier("ress.vlt"));
  auto Relue = ChangerEtRelire(Base, u"RESS", "ress.vlt", Cas);
  const TParametresRessources& R = Relue->Objet();
  EXPECT_EQ(R.GetNommageParties(), Base.Objet().GetNommageParties());
  // F comes from the first case and has to survive the second command of the same operation.
  // Garçons is touched by no case, so it shows that a partial command leaves the remaining fields
  // at their defaults.
  EXPECT_EQ(R.GetNommageParties().FNomPartieFille, u"F");
  EXPECT_EQ(R.GetNommageParties().FNomPartieGarcon, u"Garçons");
  EXPECT_EQ(R.GetNommageGroupes().PatternNom, Motif);
  EXPECT_EQ(R.GetNommageGroupes().SuffixeNom, u"G-");
  EXPECT_EQ(R.GetQuotiteProfesseurParDefaut(), 0.8);
}

TEST_F(ParametresRessourcesPrevisionnelStockes, PrevisionnelEnregistreEtRejoue) {
  // Operation 0 appears twice with different names: first the calculation flag and the recovery
  // date, then the hidden columns. Each command carries only its own fields, so the final
  // preferences exist only once both have been replayed in order.
  const std::vector<TCasParametre<TParametresPrevisionnel>> Cas = {
      {0, [](TParametresPrevisionnel& P) {
         auto L = P.GetPreferences();
         L.CalculParClassePrev = true;
         L.DateRecup = 46000.5;
         P.SetPreferences(L);
       },
       {u"CALCLASSE", u"DATERECUP"}},
      // The hidden columns alone: the replay keeps the other preferences.
      {0, [](TParametresPrevisionnel& P) {
         auto L = P.GetPreferences();
         L.ColsMasquees = {ColServiceME, ColServiceHeuresGEP};
         P.SetPreferences(L);
       },
       {u"COLSMASQ"}},
      {1, [](TParametresPrevisionnel& P) { P.SetAffecterServicesSansDiscipline(true); }, {u""}},
      {2, [](TParametresPrevisionnel& P) { P.SetTenirCompteIndisposRepartition(false); }, {u""}},
      {3, [](TParametresPrevisionnel& P) { P.SetTotalDGH(41.5); }, {u""}},
      {4, [](TParametresPrevisionnel& P) { P.SetTotalHS(2.25); }, {u""}},
      {5, [](TParametresPrevisionnel& P) { P.SetNombreElevesParClasseParDefaut(28); }, {u""}},
      {6, [](TParametresPrevisionnel& P) { P.SetNombreElevesParGroupeParDefaut(12); }, {u""}},
  };
  TParametresStockes<TParametresPrevisionnel> Base(u"PRV", [] { return CreerPossede<TParametresPrevisionnel>(); });
  Base.Creer(FDossier.Fichier("prv.vlt"));
  auto Relue = ChangerEtRelire(Base, u"PRV", "prv.vlt", Cas);
  const TParametresPrevisionnel& R = Relue->Objet();
  // Merges both commands of operation 0: true and 46000.5 come from the first, the two columns
  // from the second. A replay that reset the structure before applying a command would lose the
  // flag and the date.
  EXPECT_EQ(R.GetPreferences(), (TypePreferencesPrevisionnel{true, {ColServiceME, ColServiceHeuresGEP}, 46000.5}));
  EXPECT_TRUE(R.GetAffecterServicesSansDiscipline());
  EXPECT_FALSE(R.GetTenirCompteIndisposRepartition());
  EXPECT_EQ(R.GetTotalDGH(), 41.5);
  EXPECT_EQ(R.GetTotalHS(), 2.25);
  EXPECT_EQ(R.GetNombreElevesParClasseParDefaut(), 28u);
  EXPECT_EQ(R.GetNombreElevesParGroupeParDefaut(), 12u);
}

TEST(ParametresRessourcesPrevisionnel, Defauts) {
  TParametresRessources Ressources;
  Ressources.InitialiserValeurs();
  const TypeNommageGroupe& G = Ressources.GetNommageGroupes();
  EXPECT_EQ(G.PatternNom, (TypePatternNommageGroupe{eongClasse, eongCodeMatiere, eongSuff, eongNum123}));
  EXPECT_EQ(G.SuffixeNom, u"Gr.");
  const TypeNommagePartie& N = Ressources.GetNommageParties();
  EXPECT_TRUE(N.FPrefixerAvecClasse && N.FPrefixerAvecMatiere && N.FPrefixerPartiesDblAvecClasse);
  EXPECT_EQ(N.FPrefixeStd, u"P#");
  EXPECT_EQ(N.FNomPartieFille, u"Filles");
  EXPECT_EQ(N.FPartitionDedoublement, u"Dédoublement");
  EXPECT_EQ(N.FPartitionGarconsFilles, u"Fille/Garçon");
  EXPECT_EQ(N.FSuffixePartiesDbl, u"P.#");
  // The default quota depends on the country settings, so the expected value is read from
  // ParametresSelonPays rather than written as a literal.
  TypeParametresSelonPays Pays;
  ParametresSelonPays(Pays);
  EXPECT_EQ(Ressources.GetQuotiteProfesseurParDefaut(), Pays.QuotiteProfesseurParDefautDef);

  TParametresPrevisionnel Previsionnel;
  Previsionnel.InitialiserValeurs();
  // A value-initialised structure stands for the default preferences; the refusal test further
  // down relies on this same equality.
  EXPECT_EQ(Previsionnel.GetPreferences(), TypePreferencesPrevisionnel{});
  EXPECT_FALSE(Previsionnel.GetAffecterServicesSansDiscipline());
  EXPECT_TRUE(Previsionnel.GetTenirCompteIndisposRepartition());
  EXPECT_EQ(Previsionnel.GetTotalDGH(), 0.0);
  EXPECT_EQ(Previsionnel.GetTotalHS(), 0.0);
  EXPECT_EQ(Previsionnel.GetNombreElevesParClasseParDefaut(), 30u);
  EXPECT_EQ(Previsionnel.GetNombreElevesParGroupeParDefaut(), 15u);
}

// The pattern travels as a Cardinal whose low byte is the first piece.
TEST(ParametresRessourcesPrevisionnel, PatternPremierePieceDansLOctetBas) {
  const TypePatternNommageGroupe Motif{eongNiveau, eongClasse, eongSuff, eongNumABC};
  // The pieces are 1, 2, 4 and 5 in reading order, each shifted eight bits further than the one
  // before: 1 + (2 << 8) + (4 << 16) + (5 << 24) gives 0x05040201. Changing the order or the
  // numeric values of the enumeration would change how recorded patterns are read.
  EXPECT_EQ(TParametresRessources::PatternEnCardinal(Motif), 0x05040201u);
  TParametresRessources P;
  P.InitialiserValeurs();
  TDictionnaireParametres D;
  // The opposite direction: the same number is replayed and must unpack to the same pattern. The
  // dictionary has no suffix, so the default Gr. must remain.
  D.Ajouter(u"PatternNom", TParametresBase::CreerParametreCardinal(0x05040201u, u"PatternNom"));
  P.Rejouer(TParametresRessources::cOperationNommageGroupes, D);
  EXPECT_EQ(P.GetNommageGroupes().PatternNom, Motif);
  EXPECT_EQ(P.GetNommageGroupes().SuffixeNom, u"Gr.");
}

TEST(ParametresRessourcesPrevisionnel, HorsBornesLeveEtNeStockeRien) {
  TParametresRessources Ressources;
  Ressources.InitialiserValeurs();
  const TypeNommageGroupe Avant = Ressources.GetNommageGroupes();
  // The value 8 is placed in the first, second and fourth piece in turn, then 0xFF in the fourth
  // behind three valid pieces. Checking the first byte alone would let three of the four through.
  for (Cardinal Pattern : {0x00000008u, 0x00000800u, 0x08000000u, 0xFF030201u}) {
    TDictionnaireParametres D;
    D.Ajouter(u"PatternNom", TParametresBase::CreerParametreCardinal(Pattern, u"PatternNom"));
    // A valid suffix goes along with the bad pattern to show that the command is refused whole. If
    // X were stored before the pattern was checked, the comparison with Avant below would fail.
    D.Ajouter(u"SuffixeNom", TParametresBase::CreerParametreString(u"X", u"SuffixeNom"));
    EXPECT_THROW(Ressources.Rejouer(TParametresRessources::cOperationNommageGroupes, D), ERangeError) << Pattern;
  }
  TypeNommageGroupe Faux = Avant;
  // The same limit through the setter: only the last piece is wrong, the rest being a copy of the
  // current value, so the check has to reach the end of the pattern.
  Faux.PatternNom[3] = static_cast<TEnumOptionsNomGroupe>(8);
  EXPECT_THROW(Ressources.SetNommageGroupes(Faux), ERangeError);
  EXPECT_EQ(Ressources.GetNommageGroupes(), Avant);

  TParametresPrevisionnel Previsionnel;
  Previsionnel.InitialiserValeurs();
  // The hidden columns travel as a set of bits, and these values set bits 3, 7 and 8, none of
  // which is an accepted column. Cut to a byte, 0x100 would become 0 and pass for an empty set.
  for (Cardinal Colonnes : {8u, 0x80u, 0x100u}) {
    TDictionnaireParametres D;
    D.Ajouter(u"COLSMASQ", TParametresBase::CreerParametreCardinal(Colonnes, u"COLSMASQ"));
    // The flag is valid and differs from its default, so it would show in the final comparison if
    // the replay stored it before refusing the columns.
    D.Ajouter(u"CALCLASSE", TParametresBase::CreerParametreBooleen(true, u"CALCLASSE"));
    EXPECT_THROW(Previsionnel.Rejouer(TParametresPrevisionnel::cOperationPreferences, D), ERangeError) << Colonnes;
  }
  EXPECT_EQ(Previsionnel.GetPreferences(), TypePreferencesPrevisionnel{});
}

// An out-of-range change on a stored base appends nothing.
TEST_F(ParametresRessourcesPrevisionnelStockes, HorsBornesNEnregistreRien) {
  TParametresStockes<TParametresRessources> Base(u"RESS", [] { return CreerPossede<TParametresRessources>(); });
  Base.Creer(FDossier.Fichier("ress.vlt"));
  const TBytes Cree = Base.Octets();
  // The change starts from the stored value and spoils only the first piece, with 9. The exception
  // has to pass out through Changer, and the file must stay byte for byte as it was created.
  EXPECT_THROW(Base.Changer([](TParametresRessources& P) {
    auto N = P.GetNommageGroupes();
    N.PatternNom[0] = static_cast<TEnumOptionsNomGroupe>(9);
    P.SetNommageGroupes(N);
  }), ERangeError);
  EXPECT_EQ(Base.Octets(), Cree);
  EXPECT_TRUE(Base.Relire()->Commandes().empty());
}

}  // namespace
}  // namespace test
}  // namespace qv
