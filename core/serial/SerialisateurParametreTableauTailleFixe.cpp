/*
 * Copies, empties, writes and reads a run of FNombre consecutive elements. These operations first
 * ask ElementBrut whether the elements are plain bytes: if so they work on the memory directly,
 * otherwise they go element by element through FElement, with one container shared by the elements
 * for writing and reading. The element's description must have its serialiser before values are
 * handled; the count comes from the constructor or from Deserialiser.
 */
#include "core/serial/SerialisateurParametreTableauTailleFixe.h"

#include <cstring>

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"
#include "core/serial/SerialisateurParametreRaw.h"

namespace qv {

namespace {

// The element's serialiser when it transfers the element's own bytes (integers, characters,
// Booleans, reals...), not a stored image: its elements then lie back to back, each its size.
TSerialisateurParametreRaw* ElementBrut(TInfoParametreServiceInvocable& AElement) {
  // Asked again at each operation, since the element's serialiser is set after this object is
  // constructed and can be replaced by Deserialiser.
  auto* Brut = dynamic_cast<TSerialisateurParametreRaw*>(AElement.Serialisateur());
  return Brut && !Brut->EstImageEnregistrement() ? Brut : nullptr;
}

}  // namespace

QV_DEFINIR_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(bool ALiberationAutomatique,
                                                                                   const TInfoType* AInfoType,
                                                                                   Integer ANombre)
    : TSerialisateurParametreTableau(ALiberationAutomatique, AInfoType), FNombre(ANombre > 0 ? ANombre : 0) {}

Byte* TSerialisateurParametreTableauTailleFixe::ElementA(const void* AAdresse, Integer AIndice) {
  // The index is widened to Int64 before the multiplication, so a large array's offset does not
  // overflow an Integer. With elements of 12 bytes, index 3 is 36 bytes past the start.
  return const_cast<Byte*>(static_cast<const Byte*>(AAdresse)) + static_cast<Int64>(AIndice) * FElement->Taille();
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::ConteneurElement(TConteneurParametre* AConteneur) {
  // The cast is unchecked: the container must be one that CreerConteneur made for this serialiser.
  return static_cast<TConteneurParametreTableauTailleFixe*>(AConteneur)->FConteneurElement;
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                             const String& ANom) {
  // The manager returns the same container for the same description, so the elements take turns in
  // it instead of having one each.
  return new TConteneurParametreTableauTailleFixe(ANom, this, AGestionnaire.GetOrCreate(FElement.get()));
}

void TSerialisateurParametreTableauTailleFixe::Copier(const void* ASource, void* ADestination, bool ALiberer) {
  if (ASource == ADestination) return;
  // Plain bytes: one copy of the whole array, as each element's would give.
  if (TSerialisateurParametreRaw* Brut = ElementBrut(*FElement)) {
    // ALiberer plays no part here: plain bytes own nothing that would have to be freed in the
    // destination.
    std::memcpy(ADestination, ASource, static_cast<size_t>(FNombre) * static_cast<size_t>(Brut->Taille()));
    return;
  }
  for (Integer I = 0; I < FNombre; ++I) FElement->Copier(ElementA(ASource, I), ElementA(ADestination, I), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::Vider(void* AAdresse, bool ALiberer) {
  if (TSerialisateurParametreRaw* Brut = ElementBrut(*FElement)) {
    std::memset(AAdresse, 0, static_cast<size_t>(FNombre) * static_cast<size_t>(Brut->Taille()));
    return;
  }
  for (Integer I = 0; I < FNombre; ++I) FElement->Vider(ElementA(AAdresse, I), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                            bool) {
  // Plain bytes: each element written from its place, one transfer each as through its
  // container (which would only hold a copy).
  if (TSerialisateurParametreRaw* Brut = ElementBrut(*FElement)) {
    const Integer Pas = Brut->Taille();
    const auto* Octets = static_cast<const Byte*>(AConteneur->FAdresseValeur);
    for (Integer I = 0; I < FNombre; ++I) AFormatter->EcrireTampon(Octets + static_cast<Int64>(I) * Pas, Pas);
    return;
  }
  TConteneurParametre* Element = ConteneurElement(AConteneur);
  for (Integer I = 0; I < FNombre; ++I) EcrireElement(ElementA(AConteneur->FAdresseValeur, I), Element, AFormatter);
}

void TSerialisateurParametreTableauTailleFixe::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                          bool) {
  if (TSerialisateurParametreRaw* Brut = ElementBrut(*FElement)) {
    const Integer Pas = Brut->Taille();
    auto* Octets = static_cast<Byte*>(AConteneur->FAdresseValeur);
    Integer I = 0;
    while (I < FNombre && Brut->LireDans(Octets + static_cast<Int64>(I) * Pas, Pas, AFormatter)) ++I;
    if (I == FNombre) return;
  }
  TConteneurParametre* Element = ConteneurElement(AConteneur);
  for (Integer I = 0; I < FNombre; ++I) LireElement(ElementA(AConteneur->FAdresseValeur, I), Element, AFormatter);
}

Integer TSerialisateurParametreTableauTailleFixe::Taille() {
  return FInfoType ? FInfoType->FTaille : FElement->Taille() * FNombre;
}

void TSerialisateurParametreTableauTailleFixe::ConstruireValeur(void* AAdresse) {
  if (FInfoType && FInfoType->FConstruire) {
    FInfoType->FConstruire(AAdresse);
    return;
  }
  for (Integer I = 0; I < FNombre; ++I) FElement->Serialisateur()->ConstruireValeur(ElementA(AAdresse, I));
}

void TSerialisateurParametreTableauTailleFixe::DetruireValeur(void* AAdresse) {
  // The test is on FConstruire, as in ConstruireValeur, so a value is destroyed by the same route
  // that built it. With a nil FDetruire nothing is run, and the elements are not destroyed one by
  // one either.
  if (FInfoType && FInfoType->FConstruire) {
    if (FInfoType->FDetruire) FInfoType->FDetruire(AAdresse);
    return;
  }
  // Last element first, the reverse of construction, as C++ does for its own arrays.
  for (Integer I = FNombre; I-- > 0;) FElement->Serialisateur()->DetruireValeur(ElementA(AAdresse, I));
}

Int64 TSerialisateurParametreTableauTailleFixe::TailleMinimaleEcrite() {
  // Zero when the element has no serialiser; VerifierNombreLisible counts such a minimum as one
  // byte.
  return FElement->Serialisateur() ? FElement->Serialisateur()->TailleMinimaleEcrite() * FNombre : 0;
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireLongInt(FNombre);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormatter,
                                                            const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::Deserialiser(AFormatter, AFormat);
  LongInt Nombre = 0;
  AFormatter->LireLongInt(Nombre);
  // A negative count is refused before FNombre changes, which keeps FNombre at zero or more, as
  // the constructor does.
  if (Nombre < 0) throw EReadError(Texte(SErreurLectureFlux));
  FNombre = Nombre;
}

void TSerialisateurParametreTableauTailleFixe::ElementsTrace(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreTableau::ElementsTrace(AFormatter, AFormat);
  EcrireElementTrace(AFormatter, u"NombreElements", [&] { AFormatter->EcrireLongInt(FNombre); });
}

}  // namespace qv
