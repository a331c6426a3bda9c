/*
 * Common behaviour of array objects: sorting, duplicate detection, copying of settings, binary or
 * other serialisation through a formatter, and tracing to text. Elements are reached by index
 * only, through operations such as ComparerElements, Echanger and SerialiserElement, so nothing
 * here depends on their type. FTrie, FModeComparaison and FParamComparaison together describe the
 * current order; FToujoursTrie makes a change of mode or parameter sort at once, and
 * FDoublonsAutorises lets the duplicate search be skipped. Serialiser and Deserialiser must handle
 * the same values in the same order.
 */
#include "core/serial/CustomArray.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TCustomArray, TObjetSerialisable)

namespace {
}  // namespace

// ---------------------------------------------------------------------------------------------
// Content and order

void TCustomArray::Vider() {
  // Elements are released while the count still covers them; the count drops to zero only
  // afterwards.
  for (Integer I = 0; I < GetNombre(); ++I) LibererElement(I);
  SetNombre(0);
}

void TCustomArray::SetModeComparaison(Integer AMode) {
  if (AMode == FModeComparaison) return;
  if (FToujoursTrie) {
    // Trier stores the new mode itself, then reorders, so an always-sorted array never stays in
    // the old order.
    Trier(AMode, FParamComparaison);
  } else {
    FModeComparaison = AMode;
    // The elements stay where they are, in an order that belonged to the former mode, so the array
    // no longer counts as sorted.
    FTrie = false;
  }
}

void TCustomArray::SetParamComparaison(IInterface* AParam) {
  if (AParam == FParamComparaison) return;
  if (FToujoursTrie) {
    Trier(FModeComparaison, AParam);
  } else {
    FParamComparaison = AParam;
    FTrie = false;
  }
}

void TCustomArray::Trier(Integer AMode, IInterface* AParam) {
  if (EstTrieSelon(AMode, AParam)) return;
  // Both fields are set before sorting because TrierIntervalle reads its comparison mode and
  // parameter from them.
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  // An empty array gives the bounds 0 and -1, and the loop in TrierIntervalle does not run.
  TrierIntervalle(0, GetNombre() - 1);
  FTrie = true;
}

// The middle element is the pivot; the smaller part is sorted by recursion and the larger one
// by the loop, so that the depth stays logarithmic whatever the order of the elements.
void TCustomArray::TrierIntervalle(Integer AGauche, Integer ADroite) {
  while (AGauche < ADroite) {
    Echanger(static_cast<Integer>(static_cast<uint32_t>(AGauche + ADroite) >> 1), AGauche);
    // Invariant of the scan: the pivot waits at AGauche, elements from AGauche + 1 to Borne are
    // below it, and those from Borne + 1 to D - 1 are not. With 5 2 9 1, the pivot 2 (index 1)
    // moves to the front: 2 5 9 1; the scan gives 2 1 9 5 with Borne = 1, and the last exchange
    // gives 1 2 9 5.
    Integer Borne = AGauche;
    for (Integer D = AGauche + 1; D <= ADroite; ++D) {
      const Integer C = ComparerElements(D, AGauche, FModeComparaison, FParamComparaison);
      if (C == -1) {
        ++Borne;
        Echanger(D, Borne);
      } else if (C == 0) {
        // Meeting an equal element turns the flag on, so that ContientDoublons compares elements
        // instead of answering false at once.
        FDoublonsAutorises = true;
      } else if (C != 1) {
        return;  // a comparer that answers anything else stops this range
      }
    }
    // The pivot takes the last place of the lower part; this is its final position, so both
    // remaining ranges leave it out.
    Echanger(AGauche, Borne);
    if (Borne - AGauche < ADroite - Borne) {
      TrierIntervalle(AGauche, Borne - 1);
      AGauche = Borne + 1;
    } else {
      TrierIntervalle(Borne + 1, ADroite);
      ADroite = Borne - 1;
    }
  }
}

void TCustomArray::SetToujoursTrie(Boolean AValeur) {
  if (AValeur == FToujoursTrie) return;
  // Turning the mode on sorts with the current mode and parameter; turning it off allows
  // duplicates again.
  if (AValeur)
    Trier(FModeComparaison, FParamComparaison);
  else
    FDoublonsAutorises = true;
  FToujoursTrie = AValeur;
}

void TCustomArray::SetDoublonsAutorises(Boolean AValeur) {
  if (AValeur == FDoublonsAutorises) return;
  if (AValeur) {
    FDoublonsAutorises = true;
    return;
  }
  // Refusing duplicates implies keeping the array sorted.
  SetToujoursTrie(true);
  // The flag is still true here, so the search really compares elements. If equal ones are
  // present, it stays true despite the request.
  FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison);
}

Boolean TCustomArray::ContientDoublons(Integer AMode, IInterface* AParam) {
  const Integer N = GetNombre();
  if (N < 2) return false;
  const Boolean Trie = EstTrieSelon(AMode, AParam);
  // A sorted array whose flag is off is known to have no equal elements, so no comparison is made.
  if (Trie && !FDoublonsAutorises) return false;
  if (Trie) {
    // In sorted order equal elements are neighbours, so N - 1 comparisons are enough.
    for (Integer I = 0; I + 1 < N; ++I)
      if (ComparerElements(I, I + 1, AMode, AParam) == 0) return true;
    return false;
  }
  // Without a matching order each pair must be tried: 4 elements take up to 6 comparisons.
  for (Integer I = 0; I < N; ++I)
    for (Integer J = I + 1; J < N; ++J)
      if (ComparerElements(I, J, AMode, AParam) == 0) return true;
  return false;
}

void TCustomArray::Assigner(TCustomArray* ASource) {
  // Without this test, assigning an array to itself would empty it.
  if (ASource == this) return;
  Vider();
  // Only settings are taken from the source here; the array itself is left with no elements.
  FIncrementTaille = ASource->FIncrementTaille;
  FLibererElements = ASource->FLibererElements;
  FTrie = ASource->FTrie;
  FModeComparaison = ASource->FModeComparaison;
  FParamComparaison = ASource->FParamComparaison;
  FToujoursTrie = ASource->FToujoursTrie;
  FDoublonsAutorises = ASource->FDoublonsAutorises;
  FTracable = ASource->FTracable;
}

std::unique_ptr<TCustomArray> TCustomArray::CreerCopie() {
  // The copy is created from the object's actual class, so a descendant is copied as its own type.
  std::unique_ptr<TCustomArray> Copie(dynamic_cast<TCustomArray*>(ClasseObjet().Instancier(false)));
  if (!Copie) LeverTranstypageIncorrect();
  Copie->Assigner(this);
  return Copie;
}

// ---------------------------------------------------------------------------------------------
// Writing and reading

void TCustomArray::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  // In TBinaryFormatter's layout, the values from here to the element count take 28 bytes when the
  // comparison parameter is nil: 14 before it, 7 for the nil object, 3 booleans and the 4-byte
  // count.
  AFormatter->EcrireLongInt(GetTaille());
  AFormatter->EcrireLongInt(FIncrementTaille);
  AFormatter->EcrireBooleen(FLibererElements);
  AFormatter->EcrireBooleen(FTrie);
  AFormatter->EcrireLongInt(FModeComparaison);
  AFormatter->EcrireObjet(FParamComparaison, AFormat);
  AFormatter->EcrireBooleen(FToujoursTrie);
  AFormatter->EcrireBooleen(FDoublonsAutorises);
  AFormatter->EcrireBooleen(FTracable);
  const Integer Nombre = GetNombre();
  AFormatter->EcrireLongInt(Nombre);
  for (Integer I = 0; I < Nombre; ++I) SerialiserElement(I, AFormatter, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  // The old elements are released before any setting is overwritten by the values read.
  Vider();
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  LongInt Taille = 0, Nombre = 0;
  AFormatter->LireLongInt(Taille);
  // Settings are read straight into the fields, not through the setters, which could start a sort.
  AFormatter->LireLongInt(FIncrementTaille);
  AFormatter->LireBooleen(FLibererElements);
  AFormatter->LireBooleen(FTrie);
  AFormatter->LireLongInt(FModeComparaison);
  // FParamComparaisonLu holds on to the object read, and FParamComparaison then designates that
  // same object.
  FParamComparaisonLu = AFormatter->LireObjet(AFormat);
  FParamComparaison = FParamComparaisonLu.get();
  AFormatter->LireBooleen(FToujoursTrie);
  AFormatter->LireBooleen(FDoublonsAutorises);
  AFormatter->LireBooleen(FTracable);
  AFormatter->LireLongInt(Nombre);
  // Every element takes at least one byte; spare slots are not written at all.
  VerifierNombreLisible(AFormatter, Nombre, 1);
  if (Taille < 0) throw EReadError(Texte(SErreurLectureFlux));
  // The capacity read is only a hint: it is raised to the element count if smaller, and cut to the
  // count plus KMargeCapaciteLue if larger. The upper bound is computed in 64 bits so that adding
  // the margin cannot overflow.
  SetTaille(static_cast<Integer>(std::clamp<Int64>(Taille, Nombre, Int64(Nombre) + KMargeCapaciteLue)));
  SetNombre(Nombre);
  for (Integer I = 0; I < Nombre; ++I) DeserialiserElement(I, AFormatter, AFormat);
}

// ---------------------------------------------------------------------------------------------
// Class operations and companions

void TCustomArray::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  const TClasse* Classe = AMetaInfo->GetClasse();
  // The same kind of instantiator is registered under both interface identifiers, as two separate
  // objects bound to this class.
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurArray>(Classe));
  AMetaInfo->AjouterExtension(IInstanciateurArray::IID, Construire<TInstanciateurArray>(Classe));
}

TRef<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoClasseArray(const TClasse& AClasse,
                                                                TRef<IMetaInfo> (*ADeclarerTypeElements)()) {
  return TAvecMetaInfoTypeElements_::Declarer<TAvecMetaInfoTypeElements, TAvecClasseArray>(
      AClasse, ADeclarerTypeElements, &IAvecClasseArray::ProposerClasseArray);
}

TObjetPossede TInstanciateurArray::InstancierArray(Integer ATaille, Integer AIncrement) {
  TObjetPossede Objet = Posseder(FClasse->Instancier(false));
  // Tableau only borrows the object; Objet owns it and releases it if the cast fails and the error
  // is raised.
  auto* Tableau = dynamic_cast<TCustomArray*>(Objet.get());
  if (!Tableau) LeverTranstypageIncorrect();
  Tableau->SetTaille(ATaille);
  Tableau->SetIncrementTaille(AIncrement);
  return Objet;
}

// ---------------------------------------------------------------------------------------------
// Tracing

String TCustomArray::TracerEnTete(TCustomTraceur* ATraceur) {
  if (!FTracable) return {};
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Resultat;
  // Every attribute passes through IntToStr, so booleans are traced as 0 or 1.
  auto Attribut = [&](const char16_t* ANom, Integer AValeur) { Resultat += Traceur->TracerAttribut(ANom, IntToStr(AValeur)); };
  Attribut(u"NombreElements", GetNombre());
  Attribut(u"Taille", GetTaille());
  Attribut(u"IncrementTaille", FIncrementTaille);
  Attribut(u"LibererElements", FLibererElements);
  Attribut(u"Trie", FTrie);
  Attribut(u"ModeComparaison", FModeComparaison);
  Attribut(u"ToujoursTrie", FToujoursTrie);
  Attribut(u"DoublonsAutorises", FDoublonsAutorises);
  return Resultat;
}

String TCustomArray::TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!FTracable) return {};
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Resultat = Traceur->TracerDebutParagraphe(u"ParamComparaison", u"");
  Resultat += TMethodesObject::Tracer(FParamComparaison, AComplet, Traceur);
  Resultat += Traceur->TracerFinParagraphe(u"ParamComparaison");
  Resultat += Traceur->TracerDebutParagraphe(u"Elements", u"");
  for (Integer I = 0; I < GetNombre(); ++I) {
    // Each element's paragraph carries its index, counted from 0.
    Resultat += Traceur->TracerDebutParagraphe(u"Element", IntToStr(I));
    Resultat += TracerElement(I, AComplet, Traceur);
    Resultat += Traceur->TracerFinParagraphe(u"Element");
  }
  Resultat += Traceur->TracerFinParagraphe(u"Elements");
  return Resultat;
}

String TCustomArray::Tracer(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!FTracable) return {};
  // The tracer is chosen once here and handed to both parts, so header and content share it.
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Resultat = Traceur->TracerDebutParagraphe(u"Tableau", ClasseObjet().NomClasse());
  Resultat += TracerEnTete(Traceur);
  Resultat += TracerContenu(AComplet, Traceur);
  Resultat += Traceur->TracerFinParagraphe(u"Tableau");
  return Resultat;
}

// A null tracer selects the default one; an array that is not traceable gives an empty string.
String TCustomArray::VersChaine() { return Tracer(false, nullptr); }

}  // namespace qv
