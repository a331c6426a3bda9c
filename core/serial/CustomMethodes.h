// Value-method classes: for one value type, the class operations that empty, test, compare,
// trace, write and read a value of that type, and declare the type's meta-information. They
// are never instantiated; the typed parameters (core/serial/CustomParametre.h) call them through their
// template parameter, so a class redefines an operation by declaring a static function of the
// same name.
//
// Every value-method class gives:
//   static TRef<IMetaInfo> DeclarerMetaInfo();
//   static void Vider(T& AValeur, Boolean ALiberer);        (TMethodes<T>: the zero value)
//   static Boolean EstValeurNulle(const T& AValeur);       (TMethodes<T>: false)
//   static TypeResultatComparaison Comparer(const T& A1, const T& A2, Integer AMode, IInterface* AParam);
//   static String Tracer(const T& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
//   static void Serialiser(const T& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
//   static T Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
//
// Comparisons answer -1, 0 or 1; mode 1 reverses the order, every other mode keeps it (the
// duration ignores the mode).
#pragma once

#include "core/objets/Comparaison.h"
#include "core/objets/ListeMetaInfo.h"
#include "core/base/ResourceString.h"
#include "core/serial/Serialisation.h"
#include "core/systeme/Trace.h"

namespace qv {

class TCustomMethodes : public TClasseNonInstanciable {};

template <class T>
class TMethodes : public TCustomMethodes {
 public:
  using TypeValeur = T;
  static void Vider(T& AValeur, Boolean /*ALiberer*/) { AValeur = T{}; }
  static Boolean EstValeurNulle(const T& /*AValeur*/) { return false; }
};

// The result in the order the mode asks for.
inline TypeResultatComparaison SelonMode(Integer AResultat, Integer AMode) {
  return static_cast<TypeResultatComparaison>(AMode == 1 ? -AResultat : AResultat);
}

// The trace of a value: the "Donnee" paragraph of its type with its "Valeur" attribute.
String TracerValeur(const String& ATypeTrace, const String& AValeur, TCustomTraceur* ATraceur);
// The trace of a reference: the "Valeur" attribute ("$" and the address, at least 8
// upper-case hexadecimal digits), produced before the "Donnee" paragraph is opened but placed
// after its opening text; then "NIL", the object's own trace when it is tracable, or
// ANonTracable.
String TracerReference(const String& ATypeTrace, IInterface* AReference, Boolean AComplet, TCustomTraceur* ATraceur,
                       const TResourceString& ANonTracable);

}  // namespace qv
