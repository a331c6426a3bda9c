#include "core/serial/MethodesBooleen.h"

namespace qv {

TRef<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{D5381AE6-CC50-4DE4-A078-91796D74706F}"), u"BOOLEAN");
}

TypeResultatComparaison TMethodesBooleen::Comparer(const Boolean& AValeur1, const Boolean& AValeur2, Integer AMode,
                                                   IInterface* /*AParam*/) {
  return SelonMode(Integer(AValeur1) - Integer(AValeur2), AMode);
}

String TMethodesBooleen::Tracer(const Boolean& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"BOOLEAN", AValeur ? u"TRUE" : u"FALSE", ATraceur);
}

void TMethodesBooleen::Serialiser(const Boolean& AValeur, IFormatter* AFormateur,
                                  const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireBooleen(AValeur);
}

Boolean TMethodesBooleen::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  Boolean Valeur = false;
  AFormateur->LireBooleen(Valeur);
  return Valeur;
}

}  // namespace qv
