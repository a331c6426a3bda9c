/*
 * Gives strings their value methods: registration, comparison through the collation helpers, trace
 * text, and reading and writing through the formatter. The serialisation format passed in is
 * ignored.
 */
#include "core/serial/MethodesString.h"

#include "core/base/Collation.h"

namespace qv {

TRef<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), u"STRING");
}

TypeResultatComparaison TMethodesString::Comparer(const String& AValeur1, const String& AValeur2, Integer AMode,
                                                  IInterface* /*AParam*/) {
  // Texts that differ only by case compare as equal, so this cannot tell whether a string was
  // changed from "abc" to "ABC".
  return SelonMode(ComparerTextes(AValeur1, AValeur2, STX_SansCasse), AMode);
}

String TMethodesString::Tracer(const String& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"STRING", AValeur, ATraceur);
}

void TMethodesString::Serialiser(const String& AValeur, IFormatter* AFormateur,
                                 const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireChaine(AValeur);
}

String TMethodesString::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  String Valeur;
  AFormateur->LireChaine(Valeur);
  return Valeur;
}

}  // namespace qv
