// The availabilities' remote service, IServiceDisponibilite: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an availability. The deletions of
// teachers, classes and rooms and the copies made for a new teacher or class reach it, so it is
// declared here, below the timetable's folder whose service
// (school/services/timetable/ServiceDisponibilite.service) implements it in this order.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Disponibilite.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The weeks of each frequency: every week (H), the first and the second fortnight.
using TypeDomainesFrequences = TTableauIndexe<TypeFrequencePlace, TypeDomaine>;
using TTypeDisponibiliteDynArray = std::vector<TypeDisponibilite>;

#define QV_METHODES_IServiceDisponibilite(M)                                                                     \
  M(void, CreerSurModele, (Const, TypeDisponibilite, ADisponibilite), (Out, Cardinal, ANumeroCree))              \
  M(void, Creer, (Valeur, TypeGenreArticleDispo, AGenreArticle), (Valeur, Cardinal, ANumeroArticle),             \
    (Valeur, TypeGenreDisponibilite, AGenreDisponibilite), (Valeur, Cardinal, APlaceDebut),                      \
    (Valeur, Cardinal, APlaceFin), (Valeur, TypeDomaine, ADomaineDisponibilite), (Out, Cardinal, ANumeroCree))   \
  M(void, ModifierPlaces, (Valeur, Cardinal, ANumeroDisponibilite), (Valeur, Cardinal, APlaceDebut),             \
    (Valeur, Cardinal, APlaceFin))                                                                               \
  M(TRef<IResultat>, ModifierPlacesTableau, (Const, TCardinalDynArray, ATableauDisponibilites),                  \
    (Valeur, Cardinal, APlaceDebut), (Valeur, Cardinal, APlaceFin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDomaine, (Valeur, Cardinal, ANumeroDisponibilite), (Valeur, TypeDomaine, ADomaine))            \
  M(TRef<IResultat>, CopierArticle, (Valeur, TypeGenreArticleDispo, AGenreArticle),                              \
    (Valeur, Cardinal, ANumeroArticleSrc), (Valeur, Cardinal, ANumeroArticleDest),                               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(void, AffecterStandardsATousLesArticles, (Valeur, TypeGenreArticleDispo, AGenreArticle))                     \
  M(void, AffecterValeursStandards, (Valeur, TypeGenreArticleDispo, AGenre),                                     \
    (Const, TTypeDisponibiliteDynArray, ATableauArticles))                                                       \
  M(void, EnleverArticleNumero, (Valeur, TypeGenreArticleDispo, AGenreArticle), (Valeur, Cardinal, ANumeroArticle), \
    (Valeur, TypeGenreDisponibilite, AGenreDispo), (Valeur, Cardinal, ADebut), (Valeur, Cardinal, AFin),         \
    (Valeur, TypeDomaine, ADomaine))                                                                             \
  M(void, AjouterArticleNumero, (Valeur, TypeGenreArticleDispo, AGenreArticle), (Valeur, Cardinal, ANumeroArticle), \
    (Valeur, TypeGenreDisponibilite, AGenreDispo), (Valeur, Cardinal, ADebut), (Valeur, Cardinal, AFin),         \
    (Valeur, TypeDomaine, ADomaine))                                                                             \
  M(void, MAJDisposRessourcesSurChangementAnneeScolaire, (Valeur, Boolean, AConserverPeriodes),                  \
    (Valeur, TypeDomaine, ADomaineReference1), (Valeur, TypeDomaine, ADomaineReference2),                        \
    (Valeur, Integer, ADerniereSemaine), (Valeur, Integer, AAncienneDerniereSemaine),                            \
    (Const, TypeDomainesFrequences, ADomaineFrequences))                                                         \
  M(void, MAJDisposRessourcesSurModifAnneeScolaireEnCours, (Valeur, Integer, ASemaineDebutAnnee),                \
    (Valeur, Integer, ASemaineFinAnnee), (Valeur, Integer, AAncienneSemaineFinAnnee))                            \
  M(void, MAJDomainesDisposRessourcesSurModificationPeriode, (Valeur, Cardinal, ANumeroCalendrier),              \
    (Valeur, Boolean, AOnDeplaceVersLaDroite), (Valeur, Cardinal, ASemainedepart), (Valeur, Cardinal, AOffset))  \
  M(void, MettreAJourIndisponibilitesSurChangementDomainesFrequences,                                            \
    (Const, TypeDomainesFrequences, ANouveauDomainesFrequences))                                                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDisponibilite))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDisponibilites),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDisponibilite, "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}")

// The declared conversions: D(Numero or Enregistrement, parameter, table). The article numbers,
// whose table the article's kind chooses, are declared by the service itself.
#define QV_CONVERSIONS_IServiceDisponibilite(D)                       \
  D(Enregistrement, ADisponibilite, TXiDisponibilite)                 \
  D(Enregistrement, ATableauArticles.Elements, TXiDisponibilite)      \
  D(Numero, ANumeroCree, TXiDisponibilite)                            \
  D(Numero, ANumeroDisponibilite, TXiDisponibilite)                   \
  D(Numero, ATableauDisponibilites.Elements, TXiDisponibilite)        \
  D(Numero, ANumeroCalendrier, TXiCalendrier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceDisponibilite> GetServiceDisponibilite(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
