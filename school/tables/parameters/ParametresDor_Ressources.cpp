/*
 * Provides the default naming of groups and class parts, and stores the group naming and the
 * default teacher quota. The group pattern travels in commands as one Cardinal, packed by
 * PatternEnCardinal and unpacked by CardinalEnPattern. Both setters compare first, then pass the
 * change to ModifierGroupe, and the replays end in those same setters.
 */
#include "school/tables/parameters/ParametresDor_Ressources.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/AideParametresVlt.h"

#include "core/base/Exception.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/Type_OptionsNommageGroupe.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresRessources, TParametresBase)

TypeNommageGroupe NommageGroupeParDefaut() {
  return {{eongClasse, eongCodeMatiere, eongSuff, eongNum123}, Texte(SSuffixeNomGroupe)};
}

TypeNommagePartie NommagePartieParDefaut() {
  TypeNommagePartie L;
  L.FPrefixerAvecClasse = true;
  L.FPrefixerAvecMatiere = true;
  L.FPrefixeStd = Texte(SPrefixeStdPartie);
  L.FNomPartieFille = Texte(SNomPartieFille);
  L.FNomPartieGarcon = Texte(SNomPartieGarcon);
  L.FNomPartie1Tiers = Texte(SNomPartie1Tiers);
  L.FNomPartie2Tiers = Texte(SNomPartie2Tiers);
  L.FPartitionDedoublement = Texte(SPartitionDedoublement);
  L.FPartitionUnTiersDeuxTiers = Texte(SPartitionUnTiersDeuxTiers);
  L.FPartitionGarconsFilles = Texte(SPartitionGarconsFilles);
  L.FPartitionArbitraire = Texte(SPartitionArbitraire);
  L.FPrefixerPartiesDblAvecClasse = true;
  L.FSuffixePartiesDbl = Texte(SSuffixePartiesDbl) + u"#";
  return L;
}

namespace {
// These names are shared by SetNommageGroupes and its replay. Changing one would make the replay
// miss that field in commands already written, since the lookup would find no such name.
const char16_t* const cPatternNom = u"PatternNom";
const char16_t* const cSuffixeNom = u"SuffixeNom";
}  // namespace

// The starting quota depends on the country: ParametresSelonPays fills the record, and its Real is
// converted to a duration and assigned directly, without a command.
void TParametresRessources::InitialiserValeursPropres() {
  TypeParametresSelonPays LPays;
  ParametresSelonPays(LPays);
  FQuotiteProfesseurParDefaut = TypeDuree::Creer(LPays.QuotiteProfesseurParDefautDef);
}

Cardinal TParametresRessources::PatternEnCardinal(const TypePatternNommageGroupe& APattern) {
  Cardinal R = 0;
  // The cast comes before the shift so that the top piece is shifted as an unsigned value. Pieces
  // of ordinals 1, 2, 0 and 3 give 0x03000201.
  for (size_t I = 0; I < APattern.size(); ++I) R |= static_cast<Cardinal>(APattern[I]) << (8 * I);
  return R;
}

TypePatternNommageGroupe TParametresRessources::CardinalEnPattern(Cardinal AValeur) {
  TypePatternNommageGroupe R{};
  for (size_t I = 0; I < R.size(); ++I) {
    // Takes back one byte per piece, low byte first: 0x03000201 gives 1, 2, 0, then 3.
    const Cardinal LOctet = (AValeur >> (8 * I)) & 0xFF;
    // Checked while still a number, before the cast makes it a piece; one bad byte rejects the
    // whole pattern.
    if (LOctet > eongNumParClasse) LeverErreurEtendue();
    R[I] = static_cast<TEnumOptionsNomGroupe>(LOctet);
  }
  return R;
}

void TParametresRessources::SetNommageGroupes(const TypeNommageGroupe& AValeur) {
  // Checked before packing, because PatternEnCardinal does not mask its pieces: one above 255
  // would spill into its neighbour's byte. It also keeps out of the commands a pattern that the
  // replay would refuse.
  for (TEnumOptionsNomGroupe LPiece : AValeur.PatternNom)
    if (LPiece > eongNumParClasse) LeverErreurEtendue();
  TParametresModification L;
  Integer N = 0;
  if (AValeur.PatternNom != FNommageGroupes.PatternNom)
    AjouterParametre(L, CreerParametreCardinal(PatternEnCardinal(AValeur.PatternNom), cPatternNom), N);
  if (AValeur.SuffixeNom != FNommageGroupes.SuffixeNom)
    AjouterParametre(L, CreerParametreString(AValeur.SuffixeNom, cSuffixeNom), N);
  // L names just the fields that differ, but the whole record is assigned, the others being equal
  // already.
  ModifierGroupe(cOperationNommageGroupes, L, N, 1, [&] { FNommageGroupes = AValeur; });
}

void TParametresRessources::SetQuotiteProfesseurParDefaut(Double AValeur) {
  const TypeDuree LValeur = TypeDuree::Creer(AValeur);
  // Compared as durations, after conversion, so a Real that yields an equal duration sends no
  // command.
  if (LValeur == FQuotiteProfesseurParDefaut) return;
  // Sends the Real as given; a replay passes it to this same setter, which converts it again in
  // the same way.
  const TParametresModification L{CreerParametreReal(AValeur, String())};
  ModifierGroupe(cOperationQuotite, L, 1, 1, [&] { FQuotiteProfesseurParDefaut = LValeur; });
}

void TParametresRessources::RejouerNommageGroupes(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  auto& R = static_cast<TParametresRessources&>(AObjet);
  // Starts from the current naming, so a command with just the suffix keeps the pattern, and the
  // reverse.
  TypeNommageGroupe L = R.GetNommageGroupes();
  Cardinal LPattern = 0;
  // A bad pattern raises here, while the changes are still in the local copy, so the object keeps
  // its old naming.
  if (AParametres.TryGetCardinal(cPatternNom, LPattern)) L.PatternNom = CardinalEnPattern(LPattern);
  AParametres.TryGetChaine(cSuffixeNom, L.SuffixeNom);
  R.SetNommageGroupes(L);
}

void TParametresRessources::RejouerQuotiteProfesseurParDefaut(TParametresBase& AObjet,
                                                             const TDictionnaireParametres& AParametres) {
  // A single unnamed value needs no merging with current values, so the shared helper is enough:
  // it is given the setter and the dictionary reader, whose value types must agree.
  RejouerValeur<&TParametresRessources::SetQuotiteProfesseurParDefaut, &TDictionnaireParametres::GetReal>(AObjet,
                                                                                                        AParametres);
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresRessources)

}  // namespace qv
