/*
 * Removes the subject relaxations whose resource or subject is lost, or is only the built-in
 * entry. The declared correctors deal with the lost references; two article checks then compare
 * the stored numbers with the built-in ones. Both checks read the article through one helper that
 * turns the built-in relaxation away, so they never report it. They only raise the error: the
 * deletion comes from the base class they share.
 */
#include "verify/tables/VerificateurDor_RelationAssouplissementMatiereRessource.h"

#include "core/base/Chaines.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// The relaxation, unless it is the built-in one.
bool LireAssouplissement(TXiClientServeur_* AXi, Cardinal ANumero, TypeRelationAssouplissementMatiereRessource& A) {
  // The built-in number comes from the typed table, hence the cast. On false, A stays as the
  // caller made it, so the caller must return at once.
  if (ANumero == static_cast<const TXiRelationAssouplissementMatiereRessource*>(AXi)->NumeroAssouplissementVide())
    return false;
  AXi->LireArticle(ANumero, &A);
  return true;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationAssouplissementMatiereRessource_Base::CorrecteursReferences()
    const {
  // Static, because the caller receives a span over this array and not a copy.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRessource"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationAssouplissementMatiereRessource::AjouterVerificateurs() {
  TVerificateurRelationAssouplissementMatiereRessource_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource>());
  AjouterVerificationArticle(std::make_unique<TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource>());
}

void TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource::Tester(Cardinal ANumero,
                                                                                 TOptionsVerificationArticle&,
                                                                                 TRef<IErreur>& AErreur) {
  // Cleared first, so that each early return below means that the article is accepted.
  AErreur = nullptr;
  TypeRelationAssouplissementMatiereRessource A{};
  if (!LireAssouplissement(XiObj(), ANumero, A)) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesRessource* Ressources = Base ? Base->Requetes<TRequetesRessource>() : nullptr;
  // The built-in resource differs by genre, so the number is compared with the one of the
  // relaxation's own genre.
  if (Ressources && A.NumeroRessource == Ressources->NumeroArticleParDefautDeGenre(A.GenreRessource))
    AErreur = NouvelleErreur(u"NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource numéro " +
                             IntToStr(ANumero));
}

void TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource::Tester(Cardinal ANumero,
                                                                               TOptionsVerificationArticle&,
                                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeRelationAssouplissementMatiereRessource A{};
  if (!LireAssouplissement(XiObj(), ANumero, A)) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiMatiere* Matieres = Base ? Base->Table<TXiMatiere>() : nullptr;
  // A subject has no genre, so one number is enough here. Without a base the table is null and
  // nothing is reported.
  if (Matieres && A.NumeroMatiere == Matieres->NumeroMatiereVide())
    AErreur = NouvelleErreur(u"NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource numéro " +
                             IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource)

}  // namespace qv
