/*
 * Keeps the print definitions as path and definition pairs, and the option trees in a separate
 * list found by key, so definitions that name one key share its tree. Initialiser has to run after
 * construction to let a product register its definitions. A print request turns its identifiers
 * into a path, checks for a printer, finds the definition, makes its screen and shows it modally.
 * Named prints go through LancerImpression instead, which the server class answers with its hooks.
 */
#include "print/DefinitionImpression.h"

#include "core/base/Chaines.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

bool TDefFormImpression::EstDansIDs(const String& AId) const {
  for (const String& S : FIDs)
    if (S == AId) return true;
  return false;
}

// Plain common options are made here so that OptionsCommunes has an object to return before
// Initialiser. A virtual call from a constructor would not reach a derived class, so the
// overridable steps wait for Initialiser.
TDefinitionImpression::TDefinitionImpression(std::function<Integer()> ANombreImprimantes)
    : TObjetInterfacable(true),
      FOptionsCommunes(std::make_unique<TOptionsImpressionCommun>()),
      FNombreImprimantes(std::move(ANombreImprimantes)) {}

TDefinitionImpression::~TDefinitionImpression() = default;

void TDefinitionImpression::Initialiser() {
  FOptionsCommunes = CreerOptionsCommunes();
  DeclarerDefinitions();
}

std::unique_ptr<TOptionsImpressionCommun> TDefinitionImpression::CreerOptionsCommunes() {
  return std::make_unique<TOptionsImpressionCommun>();
}

// An empty identifier keeps its separator: {"A", "", "B"} gives "A..B", which DecouperChemin cuts
// back to two parts, not three.
String TDefinitionImpression::ConstruireChemin(const std::vector<String>& AIds) {
  String R;
  for (size_t I = 0; I < AIds.size(); ++I) {
    if (I > 0) R += u".";
    R += String(Trim(AIds[I]));
  }
  return R;
}

std::vector<String> TDefinitionImpression::DecouperChemin(const String& AChemin) {
  std::vector<String> R;
  size_t Debut = 0;
  // The end position is included, where substr still gives a valid empty part. With "A..B", Debut
  // goes 0, 2, 3, 5: "A" is kept, the empty part dropped, "B" kept, and 5 is past the size 4.
  while (Debut <= AChemin.size()) {
    size_t Fin = AChemin.find(u'.', Debut);
    if (Fin == String::npos) Fin = AChemin.size();
    const String Partie(Trim(StringView(AChemin).substr(Debut, Fin - Debut)));
    if (!Partie.empty()) R.push_back(Partie);
    Debut = Fin + 1;
  }
  return R;
}

// The pointer leads into the vector and may dangle once DeclarerCle adds a key; the trees, held by
// unique_ptr, do not move.
TDefinitionImpression::TCle* TDefinitionImpression::ChercherCle(const String& ACle) {
  for (TCle& C : FProprietesParCle)
    if (ComparerNomsProprietes(C.Cle, ACle) == 0) return &C;
  return nullptr;
}

bool TDefinitionImpression::DeclarerCle(const String& ACle) {
  if (ACle.empty() || ACle == CImpAucunePropriete || ChercherCle(ACle)) return false;
  FProprietesParCle.push_back({ACle, nullptr});
  return true;
}

TDefFormImpression* TDefinitionImpression::Definition(const String& AChemin) const {
  for (const auto& [Chemin, Def] : FDefinitions)
    if (Chemin == AChemin) return Def.get();
  return nullptr;
}

bool TDefinitionImpression::ImprimerDefinition(const std::vector<String>& AIds, Integer AParam) {
  if (!ImprimanteDisponible()) return false;
  const String Chemin = ConstruireChemin(AIds);
  if (!Definition(Chemin)) return false;
  OuvrirDefinition(Chemin, AParam);
  return true;
}

bool TDefinitionImpression::OuvrirDefinition(const String& AChemin, Integer AParam) {
  if (!ImprimanteDisponible()) return false;
  TDefFormImpression* D = Definition(AChemin);
  if (!D || !D->InstanceClass) return false;
  std::unique_ptr<TFormeImpression> Forme = D->InstanceClass();
  if (!Forme) return false;
  // The screen receives the service's own tree, not a copy, so that tree must stay in place until
  // AfficherModal returns.
  Forme->AffecterDefinition(DecouperChemin(AChemin), Proprietes(D->ClePropriete), D->ClePropriete, AParam);
  Forme->AfficherModal();
  return true;
}

// Pointers taken from Proprietes and references from OptionsCommunes dangle after this; callers
// must ask for them again.
void TDefinitionImpression::Reinitialiser() {
  FOptionsCommunes = CreerOptionsCommunes();
  for (TCle& C : FProprietesParCle) C.Arbre.reset();
}

TProprietes* TDefinitionImpression::Proprietes(const String& ACle) {
  if (ACle.empty() || ACle == CImpAucunePropriete) return nullptr;
  TCle* C = ChercherCle(ACle);
  if (!C) return nullptr;
  if (!C->Arbre) C->Arbre = std::make_unique<TProprietes>();
  return C->Arbre.get();
}

std::unique_ptr<TProprietes> TDefinitionImpression::CopieDesProprietes() {
  auto R = std::make_unique<TProprietes>();
  // A key whose tree has not been asked for since the last reset gets no entry in the copy.
  for (const TCle& C : FProprietesParCle)
    if (C.Arbre) R->Ajouter(C.Cle, TProprietes::TypeValeurProp::DepuisProprietes(C.Arbre->CreerCopie()));
  return R;
}

void TDefinitionImpression::DeclarerDefinition(TClasseFormeImpression AInstanceClass, const std::vector<String>& AIds,
                                               const String& AClePropriete) {
  const String Chemin = ConstruireChemin(AIds);
  auto Def = std::make_unique<TDefFormImpression>(std::move(AInstanceClass), AIds, AClePropriete);
  // Declaring a path again replaces its definition in place and destroys the old one, so paths
  // stay unique and the last declaration wins. The old key stays registered with its tree.
  bool Remplacee = false;
  for (auto& [C, D] : FDefinitions)
    if (C == Chemin) {
      D = std::move(Def);
      Remplacee = true;
      break;
    }
  if (!Remplacee) FDefinitions.emplace_back(Chemin, std::move(Def));
  DeclarerCle(AClePropriete);
}

void TDefinitionImpression::DeclarerDefinitionListe(TClasseFormeImpression AInstanceClass,
                                                    const std::vector<String>& AIds, Integer AOrdEnumereListe,
                                                    const String& AClePropriete) {
  DeclarerDefinition(std::move(AInstanceClass), AIds, AClePropriete);
  Definition(ConstruireChemin(AIds))->OrdEnumereListe = AOrdEnumereListe;
}

void TDefinitionImpression::AjouterIdentifiant(const std::vector<String>& AIds) {
  FIdentifiants.push_back(ConstruireChemin(AIds));
}

bool TDefinitionImpression::ImprimanteDisponible() {
  if (FNombreImprimantes && FNombreImprimantes() > 0) return true;
  AfficherMessage(true, Texte(SAucuneImprimanteDisponible), Texte(SImpressionImpossibleTitre), GBM_InformationOk,
                  BM_Valider);
  return false;
}

bool TDefinitionImpressionServeur::LancerImpression(const String& AIdentifiant, Integer AParam) {
  // The support mail needs no printer, so it skips the check. Any other name, even an unknown one,
  // meets the check first and can raise the error box.
  if (AIdentifiant != CMailAssistance && !ImprimanteDisponible()) return false;
  if (AIdentifiant == CImpressionCompteur) return ImpressionCompteur ? ImpressionCompteur() : false;
  if (AIdentifiant == CMailAssistance) return MailAssistance ? MailAssistance() : false;
  return TDefinitionImpression::LancerImpression(AIdentifiant, AParam);
}

}  // namespace qv
