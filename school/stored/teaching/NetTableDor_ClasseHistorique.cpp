/*
 * Refuses every record of the older layout by throwing from its conversion, so no history class is
 * ever built from one, and ties the stored name CLASSEHISTORIQUE to its instantiator.
 */
#include "school/stored/teaching/NetTableDor_ClasseHistorique.h"

#include "core/base/ResourceString.h"
#include "store/ExceptionsNet.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SClasseHistoriqueSansNiveau,
                  u"%0:s : les classes historiques d'une base de version %1:s n'ont pas de niveau, la base ne peut "
                  u"pas être lue")

void TNetClasseHistoriqueKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetClasseHistoriqueKRTAvant20_0_0&,
                                                          TypeClasseHistorique&, TRef<IErreur>&, Integer) {
  auto* Base = dynamic_cast<TNetBase*>(static_cast<IInterface*>(GetProprietaire()));
  // An owner that is not a TNetBase gives an empty version, and the message still names the table.
  const String Version = Base ? VersionEnChaine(Base->GetVersion(), u".") : String();
  throw EExceptionLectureFichier(Texte(SClasseHistoriqueSansNiveau, {GetNom(), Version}));
}

QV_INSTANCIATEUR_NET_DOR(CLASSEHISTORIQUE, &TInstanciateurClasseHistorique::Instancier)

}  // namespace qv
