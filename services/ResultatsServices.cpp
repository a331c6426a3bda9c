#include "services/ResultatsServices.h"

#include "core/objets/Instanciateur.h"
#include "services/ExceptionsServices.h"
#include "services/GestionDonneesAnnexesBaseXi.h"
#include "services/SerialisateursArticles.h"
#include "tables/ResultatBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
QV_DEFINIR_CLASSE(TResultatBaseAnnulationTraitementSansErreur, TResultat)
QV_DEFINIR_CLASSE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
QV_DEFINIR_CLASSE(TResultatBaseSuppressionElementImpossible, TResultatBase)
QV_DEFINIR_CLASSE(TResultatBaseModificationElementImpossible, TResultatBase)
QV_DEFINIR_CLASSE(TResultatBaseModificationElementParDefautImpossible, TResultatBase)
QV_DEFINIR_CLASSE(TResultatLettreOriginaleInexistante, TResultatBase)
QV_DEFINIR_CLASSE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase)
QV_DEFINIR_CLASSE(TResultatBaseLoginDejaUtilise, TResultatBase)
QV_DEFINIR_CLASSE(TResultatErreurFichierPhoto, TResultat)
QV_DEFINIR_CLASSE(TResultatBaseContexteIncorrect, TResultat)

void DeclarerClassesServices() {
  DeclarerResultatsOperationTableau();
  DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementAvecErreur>();
  DeclarerMetaInfoClasse<TResultatBaseAnnulationTraitementSansErreur>();
  DeclarerMetaInfoClasse<TResultatBaseDroitsInsuffisants>();
  DeclarerMetaInfoClasse<TResultatBaseSuppressionElementImpossible>();
  DeclarerMetaInfoClasse<TResultatBaseModificationElementImpossible>();
  DeclarerMetaInfoClasse<TResultatBaseModificationElementParDefautImpossible>();
  DeclarerMetaInfoClasse<TResultatBaseLoginDejaUtilise>();
  DeclarerMetaInfoClasse<TResultatErreurFichierPhoto>();
  DeclarerMetaInfoClasse<TResultatBaseContexteIncorrect>();
  DeclarerMetaInfoClasse<EContenuArticleAvecRefInvalide>();
  DeclarerMetaInfoClasse<EReferenceInvalide>();
  DeclarerMetaInfoClasse<EArgumentInvalide>();
  DeclarerMetaInfoClasse<EEtapeRefusee>();
  DeclarerMetaInfoClasse<EOperationNonApplicable>();
  DeclarerMetaInfoClasse<TSerialisateurNumeroArticle>();
  DeclarerMetaInfoClasse<TSerialisateurNumeroEtGenreArticle>();
  DeclarerMetaInfoClasse<TSerialisateurArticle>();
  DeclarerMetaInfoClasse<TGestionDonneesAnnexesBaseXi>();
}

}  // namespace qv
