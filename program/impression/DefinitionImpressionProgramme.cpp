/*
 * Builds the print definition object, gives it its counter and mail operations, and registers it
 * in the extension dictionary under the identifier that later serves to remove it. The base is
 * looked up at each print rather than at publication, so the printout follows whichever base is
 * current then.
 */
#include "program/impression/DefinitionImpressionProgramme.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/QVPath.h"
#include "print/DefinitionImpression.h"
#include "print/ImpressionCompteur.h"
#include "print/qt/ApplicationImpression.h"
#include "print/qt/ImpressionCible.h"
#include "program/SourceCompteursBase.h"
#include "store/ListeNetBases.h"

namespace qv {

namespace {

bool ImprimerCompteursBaseCourante() {
  const Integer Numero = GetNumeroBaseCourante();
  TBaseXi* X = GetBaseXiParNumero(Numero);
  // With no base under the current number, the answer is false and no print is launched.
  if (!X) return false;
  TSourceCompteursBase Source(*X);
  return TImpressionCompteur::Lancer(Source, ExtractFileName(GetNomFichierNetBase(Numero)), [](TRapport& ARapport) {
    return std::unique_ptr<TCibleRapport>(std::make_unique<TCibleRapportImprimante>(ARapport));
  });
}

}  // namespace

void PublierDefinitionImpression(std::function<bool()> AMailAssistance) {
  const TRef<TDefinitionImpressionServeur> D =
      Creer<TDefinitionImpressionServeur>(std::function<Integer()>([] { return NombreImprimantesSysteme(); }));
  D->Initialiser();
  D->ImpressionCompteur = ImprimerCompteursBaseCourante;
  // Moved, not copied: AMailAssistance must not be used after this line.
  D->MailAssistance = std::move(AMailAssistance);
  TSingletonDictionnaireExtensions::AjouterExtension(IDefinitionImpression::IID,
                                                     TRef<IInterface>(static_cast<IDefinitionImpression*>(D.get())));
}

void RetirerDefinitionImpression() { TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID); }

}  // namespace qv
