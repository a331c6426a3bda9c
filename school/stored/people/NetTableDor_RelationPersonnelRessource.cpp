#include "school/stored/people/NetTableDor_RelationPersonnelRessource.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInexistantePersonnel, u"Ressource inexistante")
QV_RESOURCESTRING(SPersonnelRelieAuxClasses, u"Personnel relié à toutes les classes : %s")
QV_RESOURCESTRING(SLiensPersonnelClassesNonCrees,
                  u"Liens du personnel aux classes non créés à l'ouverture de la base (réglage d'ouverture)")

namespace {

// The highest genre accepted, in reading and in writing. A genre placed after Salle in the
// enumeration would be refused until this bound moves.
constexpr Byte cDernierGenrePersonnel = static_cast<Byte>(Salle);

}  // namespace

void TNetRelationPersonnelRessource::ConvertirNetEnXi(const TypeNetRelationPersonnelRessource& ANet,
                                                      TypeRelationPersonnelRessource& AXi, TRef<IErreur>& AErreur,
                                                      Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The byte cDernierGenrePersonnel + 1 becomes Professeur here, while the call below still
  // receives the raw byte and so can report the error.
  AXi.GenreRessource =
      ANet.GenreRessource <= cDernierGenrePersonnel ? static_cast<TypeGenreRessource>(ANet.GenreRessource) : Professeur;
  AXi.NumeroRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(*this, ANet.GenreRessource, 0,
                                                                      cDernierGenrePersonnel, ANet.IdentRessource, true,
                                                                      SRessourceInexistantePersonnel, AErreur);
}

void TNetRelationPersonnelRessource::ConvertirXiEnNet(const TypeRelationPersonnelRessource& AXi,
                                                      TypeNetRelationPersonnelRessource& ANet, TRef<IErreur>& AErreur,
                                                      Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRessource = static_cast<Byte>(AXi.GenreRessource);
  // The same helper as in reading, with false for the other direction: a number goes in and an
  // ident comes out. It reads the genre from ANet, which must therefore be set first.
  ANet.IdentRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(*this, ANet.GenreRessource, 0,
                                                                      cDernierGenrePersonnel, AXi.NumeroRessource, false,
                                                                      SRessourceInexistantePersonnel, AErreur);
}

// The numbers of classes and staff are gathered into two lists before any link is made, so no walk
// of a table is under way while the service changes the base. Sorting them makes the order of
// linking independent of the tables' own order.
void TConvertisseurAjoutRelations::TraiterPostLecture() {
  const TXiPersonnel* Personnels = FBase ? FBase->ChercherTable<TXiPersonnel>() : nullptr;
  const TXiClasse* Classes = FBase ? FBase->ChercherTable<TXiClasse>() : nullptr;
  // Without either table nothing is linked or journalled.
  if (!Personnels || !Classes) return;
  TCardinalDynArray LClasses;
  TypeParcoursXi Parcours;
  Classes->InitialiserParcours(Parcours);
  while (Classes->Suivant(Parcours))
    if (Parcours.FNumero != Classes->NumeroClasseVide()) LClasses.push_back(Parcours.FNumero);
  std::sort(LClasses.begin(), LClasses.end());
  std::vector<Cardinal> LPersonnels;
  Personnels->InitialiserParcours(Parcours);
  while (Personnels->Suivant(Parcours)) LPersonnels.push_back(Parcours.FNumero);
  std::sort(LPersonnels.begin(), LPersonnels.end());
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  for (const Cardinal Personnel : LPersonnels) {
    // Read outside the try because the journal entry of a failure needs it too.
    const String Ident = IntToStr(static_cast<Integer>(Personnels->GetArticle(Personnel, gaException)->FContenu.Ident));
    try {
      // Missing services take the same path as a refusal: one journal entry for each member, and
      // no call through a null reference.
      if (!Services) throw Exception(u"IServicesConversionNet");
      Services->AffecterLesResourcesAuPersonnel(FBase, LClasses, TypeGenreRessource::Classe, Personnel);
      // For the member of ident 7 in a base of 12 classes, the text receives "7" and the value
      // beside it is "12".
      AjouterEvenementSiPublie(u"Base", u"Information", Texte(SPersonnelRelieAuxClasses, {Ident}),
                               IntToStr(static_cast<Integer>(LClasses.size())), 1);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TConvertisseurAjoutRelations " + Ident);
    }
  }
}

// Returns what Declarer gave on every path, null included, whether or not the converter is
// registered.
TNetXi* TInstanciateurRelationPersonnelRessource::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  if (!C || !VersionInferieure(ANetBase->GetVersion(), CreerVersion({21, 0, 0, 0})) ||
      C->Get(CNomConvertisseurRelationPersonnelRessource))
    return Table;
  // Tested after the version, so the journal speaks of links not created only for a base that
  // would have had them.
  if (ANetBase->SansLiensPersonnelClasses()) {
    AjouterEvenementSiPublie(u"Base", u"Information", Texte(SLiensPersonnelClassesNonCrees), String(), 1);
    return Table;
  }
  // Only the registration happens now; the linking waits for the call to TraiterPostLecture.
  C->AjouterTranslateur(CNomConvertisseurRelationPersonnelRessource,
                        TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                            Construire<TConvertisseurAjoutRelations>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONPERSONNELRESSOURCE, &TInstanciateurRelationPersonnelRessource::Instancier)

}  // namespace qv
