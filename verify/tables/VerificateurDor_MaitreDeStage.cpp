/*
 * Decides, reference by reference, what becomes of a tutor whose target is gone. The table of
 * correctors sends both login fields to one local corrector class, which tells them apart by field
 * name and asks the tutors' service for a new login. The other references need no code of their
 * own and use the declared deletion or clearing.
 */
#include "verify/tables/VerificateurDor_MaitreDeStage.h"

#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceMaitreDeStage.interface.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// A new initial login of the field's kind; any other field: nothing.
class TCorrecteurAuthentifiantDeMaitreDeStage : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  // AErreur stays null when the field is not one of the two logins. Otherwise it carries a report
  // whether the service call succeeded or not, and Fait only chooses its wording.
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    const String Champ = GetChamp() ? GetChamp()->FNomChamp : String();
    TypeGenreAuthentifiant Genre;
    // These names must match the Propre entries below: a renamed field would fall through to the
    // return, with no login given and nothing reported.
    if (Champ == u"NumeroAuthentifiant") Genre = GAut_Dorvan;
    else if (Champ == u"NumeroAuthentifiantENT") Genre = GAut_ENT;
    else return;
    const bool Fait = AppelGarde(&GetServiceMaitreDeStage, [&](IServiceMaitreDeStage& S) {
      S.AffecterAuthentifiantInitialDeGenre(ANumeroArticle, Genre);
    });
    AErreur = NouvelleErreur(Format(u"%s (Table %s ArticleNumero %d)",
                                    {Fait ? u"Modification article effectuée" : u"Modification article impossible",
                                     FXi->ClasseObjet().NomClasse(), ANumeroArticle}));
  }
};

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurMaitreDeStage_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEntreprise"),
      Propre(u"NumeroAuthentifiant", &CreerCorrecteur<TCorrecteurAuthentifiantDeMaitreDeStage>),
      Propre(u"NumeroAuthentifiantENT", &CreerCorrecteur<TCorrecteurAuthentifiantDeMaitreDeStage>),
      Efface(u"NumeroAuthentifiantCAS"),
      Efface(u"NumeroCivilite"),
      Efface(u"NumeroCoordonnees"),
      Efface(u"NumeroFonctionEntreprise"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurMaitreDeStage, TXiMaitreDeStage)

}  // namespace qv
