#include "core/ordres/Initialisation.h"

#include "core/serial/ArrayOfNumero.h"
#include "core/serial/ArrayOfObject.h"
#include "core/serial/ArrayOfString.h"
#include "core/objets/AttributsRTTI.h"
#include "core/serial/Erreur.h"
#include "core/serial/ExceptionSerialisable.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/FormateurDuree.h"
#include "core/config/HooksTraduction.h"
#include "core/serial/NetResultat.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/OptionsLibrairies.h"
#include "core/serial/ParametreDomaine.h"
#include "core/serial/Resultat.h"
#include "core/serial/Serialisable.h"
#include "core/serial/TableauIndices.h"
#include "core/serial/ResultatBaseDor.h"
#include "core/serial/SerialisateurParametreInterface.h"
#include "core/serial/SerialisateurParametreObject.h"
#include "core/serial/SerialisateurParametreRaw.h"
#include "core/serial/SerialisateurParametreRecord.h"
#include "core/serial/SerialisateurParametreString.h"
#include "core/serial/SerialisateurParametreTableauDynamique.h"
#include "core/serial/SerialisateurParametreTableauOuvert.h"
#include "core/serial/SerialisateurParametreTableauTailleFixe.h"
#include "core/serial/SerialisateurParametreWideString.h"
#include "core/ordres/ServiceInvocable.h"
#include "core/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

namespace qv {

// Every declaration is idempotent: called again after the singletons were finalised, it
// declares again what is missing.
void InitialiserCore() {
  // From here on every resource string is looked up in the translation dictionary.
  InitialiserHooksTraduction();
  // Comparison and serialisation routines of the basic types, by type descriptor.
  DeclarerAttributsParDefaut();

  // Serialisable classes, so that their names can be read before any stream arrives.
  DeclarerMetaInfoClasse<TObjetSerialisable>();
  DeclarerMetaInfoClasse<EExceptionSerialisable>();
  DeclarerMetaInfoClasse<TResultat>();
  DeclarerMetaInfoClasse<TResultatAvecTitre>();
  DeclarerMetaInfoClasse<TErreur_>();
  DeclarerMetaInfoClasse<TErreur>();
  DeclarerMetaInfoClasse<TErreurAnnulation>();
  DeclarerMetaInfoClasse<EResultat>();
  DeclarerMetaInfoClasse<EResultatAnnulation>();
  DeclarerMetaInfoClasse<TResultatBase>();
  DeclarerMetaInfoClasse<TResultatCourrierModeleOriginalInexistant>();
  DeclarerMetaInfoClasse<TResultatErreurFichierCourrier>();
  DeclarerMetaInfoClasse<TResultatErreurLogiqueMetier>();
  DeclarerMetaInfoClasse<TFluxSerialisable>();
  DeclarerMetaInfoClasse<TErreurChaineEnDuree>();
  // Service proxies, and the serialisers of service parameters and stored records.
  DeclarerMetaInfoClasse<TProxyAutoServiceInvocable>();
  DeclarerMetaInfoClasse<TProxyServiceLocal>();
  DeclarerMetaInfoClasse<TSerialisateurParametreRaw>();
  DeclarerMetaInfoClasse<TSerialisateurParametreString>();
  DeclarerMetaInfoClasse<TSerialisateurParametreWideString>();
  DeclarerMetaInfoClasse<TSerialisateurParametreInterface>();
  DeclarerMetaInfoClasse<TSerialisateurParametreObject>();
  DeclarerMetaInfoClasse<TSerialisateurParametreRecord>();
  DeclarerMetaInfoClasse<TSerialisateurParametreTableauDynamique>();
  DeclarerMetaInfoClasse<TSerialisateurParametreTableauOuvert>();
  DeclarerMetaInfoClasse<TSerialisateurParametreTableauTailleFixe>();
  // Network orders that every party reads.
  TOrdreDeclencherException::DeclarerMetaInfoClasse();
  TOrdreInvocationService::DeclarerMetaInfoClasse();
  DeclarerOrdresTestEnvoi();

  // The parameter classes, each linked to the meta-information of its value type.
  TSerializable::DeclarerClassesParametres();
  TParametreDomaine::DeclarerMetaInfoClasse();

  // The typed arrays, each linked to the meta-information of its element type.
  TArrayOfString::DeclarerMetaInfoClasse();
  TArrayOfCardinal::DeclarerMetaInfoClasse();
  TArrayOfNumero::DeclarerMetaInfoClasse();
  TArrayOfObject::DeclarerMetaInfoClasse();
  DeclarerMetaInfoClasse<TTableauIndices>();

  // Developer options: defaults, then the option files found in the option folder (once).
  static bool LOptionsLues = false;
  if (!LOptionsLues) {
    LOptionsLues = true;
    InitialiserOptionsLibrairies();
    InitialiserOptionsCommunProduits();
  }
}

}  // namespace qv
