/*
 * Converts web users' statistics, where the space decides which table the user belongs to. The
 * current layout translates the user directly, ident to number on reading and back on writing.
 * Below 12 the stored ident is first brought to a current one, and below 11 a guardian is instead
 * found by family and rank. The fields are copied before the user is resolved on reading, since
 * the space comes from that copy.
 */
#include "school/stored/life/NetTableDor_StatsUtilisateurInternet.h"

#include <iterator>
#include <set>

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"

namespace qv {

namespace {

// Upper end of the range of spaces, from 0, given to the reference conversion.
constexpr Byte cDernierEspace = static_cast<Byte>(Espace_Etablissement);

// The user's number (ALire) or ident in the table of the space; 0 for a space without one.
Cardinal ConvertirUtilisateur(TNetXiDor& ATable, TypeGenreEspace AEspace, Cardinal AValeur, bool ALire,
                              TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeGenreEspace>(ATable, static_cast<Byte>(AEspace), 0, cDernierEspace, AValeur,
                                                    ALire, String(), AErreur);
}

// This product's older users below 12: an inspector by his older agent's translator (0 without
// one), a staff member not translated.
Cardinal IdentUtilisateurVltAvant12(const TNetXiDor& ATable, TypeGenreEspace AEspace, Cardinal AIdent) {
  // A staff member's older ident is discarded rather than looked up; users other than staff and
  // inspectors keep theirs unchanged.
  if (AEspace == Espace_Etablissement) return 0;
  if (AEspace != Espace_Academie) return AIdent;
  const TDictionnaireConvertisseurs* Convertisseurs = ATable.GetConvertisseurs();
  return Convertisseurs ? Convertisseurs->Translater(CNomConvertisseurAgentInspecteur, AIdent) : 0;
}

// The guardian of rank ARang (from 1) among an older family's guardians, in ascending number
// order; the first outside them; 0 for an unknown or empty family.
Cardinal ResponsableDeFamilleAncienne(const TNetXiDor& ATable, Cardinal AIdentFamille, Cardinal ARang) {
  const auto* Familles =
      ConvertisseurAvantDorvan<TResponsablesAvantDorvan>(ATable.GetConvertisseurs(), CNomResponsablesAvantDorvan);
  // No family named, or no guardians' converter in this base: the statistics are kept without a
  // user.
  if (AIdentFamille == 0 || !Familles) return 0;
  // The set both sorts the numbers and merges repeats, so a guardian listed twice takes up one
  // rank only.
  std::set<Cardinal> Numeros;
  for (const TypeResponsableFamilleAvantDorvan& R : Familles->Responsables(AIdentFamille))
    Numeros.insert(R.NumeroResponsable);
  if (Numeros.empty()) return 0;
  // With guardians 4, 9 and 15, rank 2 gives 9, while ranks 0 and 5 give 4. Testing for 1 first
  // keeps the unsigned ARang - 1 from wrapping round at rank 0.
  if (ARang >= 1 && ARang <= Numeros.size()) return *std::next(Numeros.begin(), ARang - 1);
  return *Numeros.begin();
}

}  // namespace

void TNetStatsUtilisateurInternet::ConvertirNetEnXi(const TypeNetStatsUtilisateurInternet& ANet,
                                                    TypeStatsUtilisateurInternet& AXi, TRef<IErreur>& AErreur,
                                                    Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // AXi.Espace has just been set by the copy; resolving the user earlier would search by the new
  // article's space.
  AXi.NumeroUtilisateur = ConvertirUtilisateur(*this, AXi.Espace, ANet.IdentUtilisateur, true, AErreur);
}

void TNetStatsUtilisateurInternet::ConvertirXiEnNet(const TypeStatsUtilisateurInternet& AXi,
                                                    TypeNetStatsUtilisateurInternet& ANet, TRef<IErreur>& AErreur,
                                                    Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // The space that chose the table on reading chooses it again here, so the ident written belongs
  // to the same table.
  ANet.IdentUtilisateur = ConvertirUtilisateur(*this, AXi.Espace, AXi.NumeroUtilisateur, false, AErreur);
}

void TNetStatsUtilisateurInternetVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetStatsUtilisateurInternetVLTAvant12_0_0& ANet,
                                                                  TypeStatsUtilisateurInternet& AXi,
                                                                  TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  const Cardinal Ident = IdentUtilisateurVltAvant12(*this, AXi.Espace, ANet.IdentUtilisateur);
  // An ident of 0 skips the lookup: the user becomes 0 and AErreur is left as it was.
  AXi.NumeroUtilisateur = Ident ? ConvertirUtilisateur(*this, AXi.Espace, Ident, true, AErreur) : 0;
}

void TNetStatsUtilisateurInternetVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetStatsUtilisateurInternetVLTAvant11_0_0& ANet,
                                                                  TypeStatsUtilisateurInternet& AXi,
                                                                  TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Here IdentUtilisateur names a family, not a person. The result is already a guardian's number,
  // so it must not go through ConvertirUtilisateur, which would take it for an ident.
  if (AXi.Espace == Espace_Parent) {
    AXi.NumeroUtilisateur = ResponsableDeFamilleAncienne(*this, ANet.IdentUtilisateur, ANet.RangUtilisateur);
    return;
  }
  // The spaces other than the guardians' follow the same path as the layout below 12; the rank
  // plays no part for them.
  const Cardinal Ident = IdentUtilisateurVltAvant12(*this, AXi.Espace, ANet.IdentUtilisateur);
  AXi.NumeroUtilisateur = Ident ? ConvertirUtilisateur(*this, AXi.Espace, Ident, true, AErreur) : 0;
}

QV_INSTANCIATEUR_NET_DOR(STATSUTILISATEURINTERNET, &TInstanciateurStatsUtilisateurInternet::Instancier)

}  // namespace qv
