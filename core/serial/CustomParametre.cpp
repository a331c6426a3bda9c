#include "core/serial/CustomParametre.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(STranstypageIncorrect, u"Transtypage de classe incorrect")

QV_DEFINIR_CLASSE(TCustomParametre, TObjetSerialisable)

void LeverTranstypageIncorrect() { throw EInvalidCast(Texte(STranstypageIncorrect)); }

// ---------------------------------------------------------------------------------------------
// Writing and reading

void TCustomParametre::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EcrireMarqueur(AFormatter);
  AFormatter->EcrireChaine(FNom);
  AFormatter->EcrireBooleen(FLiberer);
  AFormatter->EcrireLongInt(FAttribut);
  SerialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  LireMarqueur(AFormatter);
  AFormatter->LireChaine(FNom);
  AFormatter->LireBooleen(FLiberer);
  AFormatter->LireLongInt(FAttribut);
  DeserialiserValeur(AFormatter, AFormat);
}

// ---------------------------------------------------------------------------------------------
// Class operations

void TCustomParametre::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  const TClasse* Classe = AMetaInfo->GetClasse();
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurParametre>(Classe));
  AMetaInfo->AjouterExtension(IInstanciateurParametre::IID, Construire<TInstanciateurParametre>(Classe));
}

TRef<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasseParametre(const TClasse& AClasse,
                                                                        TRef<IMetaInfo> (*ADeclarerTypeDonnee)()) {
  return TAvecMetaInfoTypeDonnee_::Declarer<TAvecMetaInfoTypeDonnee, TAvecClasseParametre>(
      AClasse, ADeclarerTypeDonnee, &IAvecClasseParametre::ProposerClasseParametre);
}

// ---------------------------------------------------------------------------------------------

void TCustomParametre::Assigner(TCustomParametre* ASource) {
  if (!ASource || &ASource->ClasseObjet() != &ClasseObjet()) LeverTranstypageIncorrect();
  FNom = ASource->FNom;
  FLiberer = ASource->FLiberer;
}

// ---------------------------------------------------------------------------------------------
// Tracing

Boolean TCustomParametre::GetAvecTrace() {
  if (!FTracable) FTracable = CreerPossede<TCustomTracable>();
  return FTracable->GetAvecTrace();
}

void TCustomParametre::SetAvecTrace(Boolean AAvecTrace) {
  if (!FTracable) FTracable = CreerPossede<TCustomTracable>();
  FTracable->SetAvecTrace(AAvecTrace);
}

String TCustomParametre::TracerEnTete(TCustomTraceur* /*ATraceur*/) { return {}; }

String TCustomParametre::TracerContenu(Boolean /*AComplet*/, TCustomTraceur* /*ATraceur*/) { return {}; }

String TCustomParametre::Tracer(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  return TracerParagrapheClasse(ClasseObjet(), ATraceur, [&](TCustomTraceur* ATraceurEffectif) {
    return TracerEnTete(ATraceurEffectif) + TracerContenu(AComplet, ATraceurEffectif);
  });
}

String TCustomParametre::VersChaine() { return GetAvecTrace() ? Tracer(false, nullptr) : String(); }

// ---------------------------------------------------------------------------------------------
// Companions

TObjetPossede TInstanciateurParametre::Instancier() { return Posseder(FClasse->Instancier(true)); }

TRef<ICustomParametre> TInstanciateurParametre::InstancierParametre(const String& ANom) {
  TObjetPossede Objet = Posseder(FClasse->Instancier(true));
  // The parameter reached through its interface (a query of the class's table) rather than by a
  // search through the virtual bases; the passing reference frees nothing while it is owned.
  TCustomParametre* Parametre = nullptr;
  if (const TRef<ICustomParametre> Interface = Supports<ICustomParametre>(Objet.get())) Parametre = Interface->GetObjet();
  if (!Parametre) LeverTranstypageIncorrect();
  Parametre->FNom = ANom;
  return Supports<ICustomParametre>(ConfierAuxReferences(std::move(Objet)));
}

}  // namespace qv
