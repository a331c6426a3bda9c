// Value methods of week domains: "TypeDomaine", the 64-bit value on eight bytes, null when no
// week of 1..52 is present, traced as its bracket text. Their comparison is the reverse of the
// 64-bit values' order: in mode 0 the domain with the greater value comes first.
//
// The operations on domains themselves are TMethodesDomaine (core/objets/Domaine.h); this class is the
// value-method class that typed parameters and arrays use.
#pragma once

#include "core/serial/CustomMethodes.h"
#include "core/objets/Domaine.h"

namespace qv {

class TMethodesValeurDomaine : public TMethodes<TypeDomaine> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static void Vider(TypeDomaine& AValeur, Boolean /*ALiberer*/) { AValeur = DomaineVide; }
  static Boolean EstValeurNulle(const TypeDomaine& AValeur) { return AValeur == DomaineVide; }
  static TypeResultatComparaison Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const TypeDomaine& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static TypeDomaine Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
