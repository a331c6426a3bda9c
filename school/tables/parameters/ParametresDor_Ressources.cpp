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

// The fields of the parts' naming in command order, each a Boolean or a string.
struct TChampNommagePartie {
  const char16_t* Nom;
  Boolean TypeNommagePartie::*Booleen;
  String TypeNommagePartie::*Texte;
};
const TChampNommagePartie cChampsNommagePartie[] = {
    {u"PrefAvecClasse", &TypeNommagePartie::FPrefixerAvecClasse, nullptr},
    {u"PrefAvecMatiere", &TypeNommagePartie::FPrefixerAvecMatiere, nullptr},
    {u"PrefStd", nullptr, &TypeNommagePartie::FPrefixeStd},
    {u"NomPartFille", nullptr, &TypeNommagePartie::FNomPartieFille},
    {u"NomPartGars", nullptr, &TypeNommagePartie::FNomPartieGarcon},
    {u"NomPart1Tiers", nullptr, &TypeNommagePartie::FNomPartie1Tiers},
    {u"NomPart2Tiers", nullptr, &TypeNommagePartie::FNomPartie2Tiers},
    {u"PartitionDed", nullptr, &TypeNommagePartie::FPartitionDedoublement},
    {u"PartitionUnTiers2Tiers", nullptr, &TypeNommagePartie::FPartitionUnTiersDeuxTiers},
    {u"PartitionGarsFilles", nullptr, &TypeNommagePartie::FPartitionGarconsFilles},
    {u"PartitionArb", nullptr, &TypeNommagePartie::FPartitionArbitraire},
    {u"PrefPartiesDblAvecClasse", &TypeNommagePartie::FPrefixerPartiesDblAvecClasse, nullptr},
    {u"PrefSuffPartiesDebl", nullptr, &TypeNommagePartie::FSuffixePartiesDbl},
};

const char16_t* const cPatternNom = u"PatternNom";
const char16_t* const cSuffixeNom = u"SuffixeNom";

}  // namespace

void TParametresRessources::InitialiserValeurs() {
  FNommageParties = NommagePartieParDefaut();
  FNommageGroupes = NommageGroupeParDefaut();
  TypeParametresSelonPays LPays;
  ParametresSelonPays(LPays);
  FQuotiteProfesseurParDefaut = TypeDuree::Creer(LPays.QuotiteProfesseurParDefautDef);
}

void TParametresRessources::SetNommageParties(const TypeNommagePartie& AValeur) {
  TParametresModification L;
  Integer N = 0;
  for (const TChampNommagePartie& C : cChampsNommagePartie) {
    if (C.Booleen && AValeur.*C.Booleen != FNommageParties.*C.Booleen)
      AjouterParametre(L, CreerParametreBooleen(AValeur.*C.Booleen, C.Nom), N);
    else if (C.Texte && AValeur.*C.Texte != FNommageParties.*C.Texte)
      AjouterParametre(L, CreerParametreString(AValeur.*C.Texte, C.Nom), N);
  }
  ModifierGroupe(cOperationNommageParties, L, N, 1, [&] { FNommageParties = AValeur; });
}

Cardinal TParametresRessources::PatternEnCardinal(const TypePatternNommageGroupe& APattern) {
  Cardinal R = 0;
  for (size_t I = 0; I < APattern.size(); ++I) R |= static_cast<Cardinal>(APattern[I]) << (8 * I);
  return R;
}

TypePatternNommageGroupe TParametresRessources::CardinalEnPattern(Cardinal AValeur) {
  TypePatternNommageGroupe R{};
  for (size_t I = 0; I < R.size(); ++I) {
    const Cardinal LOctet = (AValeur >> (8 * I)) & 0xFF;
    if (LOctet > eongNumParClasse) LeverErreurEtendue();
    R[I] = static_cast<TEnumOptionsNomGroupe>(LOctet);
  }
  return R;
}

void TParametresRessources::SetNommageGroupes(const TypeNommageGroupe& AValeur) {
  for (TEnumOptionsNomGroupe LPiece : AValeur.PatternNom)
    if (LPiece > eongNumParClasse) LeverErreurEtendue();
  TParametresModification L;
  Integer N = 0;
  if (AValeur.PatternNom != FNommageGroupes.PatternNom)
    AjouterParametre(L, CreerParametreCardinal(PatternEnCardinal(AValeur.PatternNom), cPatternNom), N);
  if (AValeur.SuffixeNom != FNommageGroupes.SuffixeNom)
    AjouterParametre(L, CreerParametreString(AValeur.SuffixeNom, cSuffixeNom), N);
  ModifierGroupe(cOperationNommageGroupes, L, N, 1, [&] { FNommageGroupes = AValeur; });
}

void TParametresRessources::SetQuotiteProfesseurParDefaut(Double AValeur) {
  const TypeDuree LValeur = TypeDuree::Creer(AValeur);
  if (LValeur == FQuotiteProfesseurParDefaut) return;
  const TParametresModification L{CreerParametreReal(AValeur, String())};
  ModifierGroupe(cOperationQuotite, L, 1, 1, [&] { FQuotiteProfesseurParDefaut = LValeur; });
}

namespace {
TParametresRessources& RessourcesRejouees(TParametresBase& A) { return static_cast<TParametresRessources&>(A); }

const TOperationParametresBase cOperationsRessources[] = {
    {TParametresRessources::cOperationNommageParties,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       TypeNommagePartie L = RessourcesRejouees(A).GetNommageParties();
       for (const TChampNommagePartie& C : cChampsNommagePartie) {
         if (C.Booleen) P.TryGetBoolean(C.Nom, L.*C.Booleen);
         else P.TryGetChaine(C.Nom, L.*C.Texte);
       }
       RessourcesRejouees(A).SetNommageParties(L);
     }},
    {TParametresRessources::cOperationNommageGroupes,
     [](TParametresBase& A, const TDictionnaireParametres& P) {
       TypeNommageGroupe L = RessourcesRejouees(A).GetNommageGroupes();
       Cardinal LPattern = 0;
       if (P.TryGetCardinal(cPatternNom, LPattern)) L.PatternNom = TParametresRessources::CardinalEnPattern(LPattern);
       P.TryGetChaine(cSuffixeNom, L.SuffixeNom);
       RessourcesRejouees(A).SetNommageGroupes(L);
     }},
    {TParametresRessources::cOperationQuotite,
     &RejouerValeur<&TParametresRessources::SetQuotiteProfesseurParDefaut, &TDictionnaireParametres::GetReal>},
};
}  // namespace

std::span<const TOperationParametresBase> TParametresRessources::GetOperations() const { return cOperationsRessources; }

QV_FABRIQUE_PARAMETRES_VLT(TParametresRessources)

}  // namespace qv
