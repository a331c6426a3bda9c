#include "core/serial/MethodesDomaine.h"

#include "core/serial/MethodesInt64.h"

namespace qv {

TRef<IMetaInfo> TMethodesValeurDomaine::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"), u"TypeDomaine");
}

TypeResultatComparaison TMethodesValeurDomaine::Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2,
                                                         Integer AMode, IInterface* AParam) {
  const TypeResultatComparaison Resultat =
      TMethodesInt64::Comparer(TMethodesDomaine::DomaineEnInt64(AValeur1), TMethodesDomaine::DomaineEnInt64(AValeur2),
                               AMode, AParam);
  return static_cast<TypeResultatComparaison>(-static_cast<Integer>(Resultat));
}

String TMethodesValeurDomaine::Tracer(const TypeDomaine& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"TypeDomaine", AValeur.VersChaine(), ATraceur);
}

void TMethodesValeurDomaine::Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur,
                                        const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireInt64(TMethodesDomaine::DomaineEnInt64(AValeur));
}

TypeDomaine TMethodesValeurDomaine::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  Int64 Valeur = 0;
  AFormateur->LireInt64(Valeur);
  return TMethodesDomaine::Int64EnDomaine(Valeur);
}

}  // namespace qv
