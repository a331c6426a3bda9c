/*
 * Declares five references of the inspectors, none of which deletes its line. Three are cleared;
 * NumeroAuthentifiant and NumeroAuthentifiantENT share one corrector, a template bound to the
 * inspectors' service.
 */
#include "verify/tables/VerificateurDor_InspecteurPedagogique.h"

#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

namespace {

using TCorrecteurAuthentifiantDInspecteur =
    TCorrecteurAuthentifiantInitial<IServiceInspecteurPedagogique, &GetServiceInspecteurPedagogique>;

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurInspecteurPedagogique_Base::CorrecteursReferences() const {
  // NumeroAuthentifiantCAS is cleared like the civility and the coordinates: it does not go
  // through the inspectors' service.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCivilite"),
      Propre(u"NumeroAuthentifiant", &CreerCorrecteur<TCorrecteurAuthentifiantDInspecteur>),
      Propre(u"NumeroAuthentifiantENT", &CreerCorrecteur<TCorrecteurAuthentifiantDInspecteur>),
      Efface(u"NumeroAuthentifiantCAS"),
      Efface(u"NumeroCoordonnees"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInspecteurPedagogique, TXiInspecteurPedagogique)

}  // namespace qv
