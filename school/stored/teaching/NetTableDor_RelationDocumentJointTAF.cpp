/*
 * Converts the links between attached documents and homework-book elements. The current layout
 * names its element by genre and ident and is converted both ways. The older ones name an entry
 * and perhaps a homework, so ConvertirDocumentJointTAFAncien has to choose the element, and falls
 * back on ContenuDeCahierDeTexte when no homework is named. That fallback may create a lesson
 * content, so reading an old link can add to other tables of the base.
 */
#include "school/stored/teaching/NetTableDor_RelationDocumentJointTAF.h"

#include <exception>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/teaching/ElementsCahierDeTexteStockes.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"

namespace qv {

void TNetRelationDocumentJointTAF::ConvertirNetEnXi(const TypeNetRelationDocumentJointTAF& ANet,
                                                    TypeRelationDocumentJointTAF& AXi, TRef<IErreur>& AErreur,
                                                    Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreElementCDT = GenreElementCDTStocke(ANet.GenreElementCDT);
  // The raw stored byte is passed on, so a genre outside the known ones is judged by the lookup
  // itself and not hidden by the conversion above.
  AXi.NumeroElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, ANet.IdentElementCDT, true, AErreur);
}

void TNetRelationDocumentJointTAF::ConvertirXiEnNet(const TypeRelationDocumentJointTAF& AXi,
                                                    TypeNetRelationDocumentJointTAF& ANet, TRef<IErreur>& AErreur,
                                                    Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreElementCDT = static_cast<Byte>(AXi.GenreElementCDT);
  // Uses the genre byte written just above to pick the table, so the two lines must keep this
  // order.
  ANet.IdentElementCDT = ConvertirElementCDT(*this, ANet.GenreElementCDT, AXi.NumeroElementCDT, false, AErreur);
}

namespace {

// The entry's first lesson content; when it has none, one made by the conversion services with
// the lesson contents' defaults (a refusal journalled: 0).
Cardinal ContenuDeCahierDeTexte(TNetXiDor& ATable, Cardinal ANumeroCahierDeTexte) {
  // Returns 0 when the base, a needed table, the entry or the services are absent; the caller
  // stores that 0 as the element's number without adding an error of its own.
  TBaseXi* const Base = ATable.GetBaseXi();
  auto* Relations = Base ? Base->ChercherTable<TXiRelationCahierDeTexteElement>() : nullptr;
  if (!Relations || ANumeroCahierDeTexte == 0) return 0;
  // An existing content is preferred, so creation is tried only for an entry that has none.
  if (const Cardinal Contenu = Relations->PremierContenuDeCours(ANumeroCahierDeTexte)) return Contenu;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  auto* Contenus = Base->ChercherTable<TXiContenuDeCours>();
  if (!Services || !Contenus) return 0;
  try {
    TypeContenuDeCours Defaut{};
    // Fills a blank record with the table's defaults, of which the category, title and label are
    // handed to the creation below.
    Contenus->InitialiserContenu(Defaut);
    return Services->CreerContenuDeCahierDeTexte(Base, ANumeroCahierDeTexte, Defaut.NumeroCategorie, Defaut.Titre,
                                                 Defaut.Libelle);
  } catch (const std::exception&) {
    // The exception stops here so that one refused creation does not interrupt the reading of the
    // base; the link is kept with element 0.
    JournaliserExceptionIgnoree(u"TNetRelationDocumentJointTAF.ConvertirNetEnXi");
    return 0;
  }
}

// The older links: the homework when one is named, else the entry's lesson content.
template <class TNet>
void ConvertirDocumentJointTAFAncien(TNetXiDor& ATable, const TNet& ANet, TypeRelationDocumentJointTAF& AXi,
                                     TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  // Looked up before the homework is tested, so an entry that cannot be found is reported through
  // AErreur even when the link names a homework and the entry's number is not used.
  const Cardinal Cahier =
      ATable.IdentVersNumero<TXiCahierDeTexte>(ANet.IdentCahierDeTexte, true, AErreur, u"IdentCahierDeTexte", ANet.Ident);
  // A link with entry 12 and homework 7 goes to homework 7; with homework 0 it goes to the first
  // lesson content of entry 12.
  if (ANet.IdentTravailAFaire != 0) {
    AXi.GenreElementCDT = tGECDT_TravailAFaire;
    // A homework named but not found is an error and does not fall back on the lesson content,
    // since the return follows in either case.
    AXi.NumeroElementCDT = ATable.IdentVersNumero<TXiTravailAFaire>(ANet.IdentTravailAFaire, true, AErreur,
                                                                    u"IdentTravailAFaire", ANet.Ident);
    return;
  }
  AXi.GenreElementCDT = tGECDT_ContenuDeCours;
  AXi.NumeroElementCDT = ContenuDeCahierDeTexte(ATable, Cahier);
}

}  // namespace

QV_CONVERSIONS_RelationDocumentJointTAF

QV_INSTANCIATEUR_NET_DOR(RELATIONDOCUMENTJOINTTAF, &TInstanciateurRelationDocumentJointTAF::Instancier)

}  // namespace qv
