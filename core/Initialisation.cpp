#include "core/Initialisation.h"

#include "core/ArrayOfNumero.h"
#include "core/ArrayOfObject.h"
#include "core/ArrayOfString.h"
#include "core/AttributsRTTI.h"
#include "core/Erreur.h"
#include "core/ExceptionSerialisable.h"
#include "core/FluxSerialisable.h"
#include "core/FormateurDuree.h"
#include "core/HooksTraduction.h"
#include "core/NetResultat.h"
#include "core/ObjetSerialisable.h"
#include "core/OrdreDeclencherException.h"
#include "core/OrdreInvocationService.h"
#include "core/OptionsCommunProduits.h"
#include "core/OptionsLibrairies.h"
#include "core/ParametreDomaine.h"
#include "core/Resultat.h"
#include "core/Serialisable.h"
#include "core/TableauIndices.h"
#include "core/ResultatBaseDor.h"
#include "core/SerialisateurParametreInterface.h"
#include "core/SerialisateurParametreObject.h"
#include "core/SerialisateurParametreRaw.h"
#include "core/SerialisateurParametreRecord.h"
#include "core/SerialisateurParametreString.h"
#include "core/SerialisateurParametreTableauDynamique.h"
#include "core/SerialisateurParametreTableauOuvert.h"
#include "core/SerialisateurParametreTableauTailleFixe.h"
#include "core/SerialisateurParametreWideString.h"
#include "core/ServiceInvocable.h"
#include "core/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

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
