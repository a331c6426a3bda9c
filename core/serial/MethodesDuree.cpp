#include "core/serial/MethodesDuree.h"

#include "core/serial/FormateurDuree.h"

namespace qv {

TRef<IMetaInfo> TMethodesDuree::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"), u"TypeDuree");
}

TypeResultatComparaison TMethodesDuree::Comparer(const TypeDuree& AValeur1, const TypeDuree& AValeur2, Integer /*AMode*/,
                                                 IInterface* /*AParam*/) {
  return static_cast<TypeResultatComparaison>(AValeur1.Comparer(AValeur2));
}

String TMethodesDuree::Tracer(const TypeDuree& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"TypeDuree", TFormateurDureePourDebogage().DureeEnChaine(AValeur), ATraceur);
}

void TMethodesDuree::Serialiser(const TypeDuree& AValeur, IFormatter* AFormateur,
                                const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireDouble(AValeur.FValeur);
}

TypeDuree TMethodesDuree::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  TypeDuree Valeur;
  AFormateur->LireDouble(Valeur.FValeur);
  return Valeur;
}

}  // namespace qv
