/*
 * Converts the teachers' documents and holds the link conversion that the establishment's
 * documents share. The current layout goes both ways through the two LienExterne functions, while
 * the older ones, whose link fields lie directly in the record, are only read and fill the link
 * field by field. The oldest layout names no external file, so its work has two stages: the
 * conversion leaves the file number at 0, then ApresLectureArticle creates the file and updates
 * the loaded document.
 */
#include "school/stored/communication/NetTableDor_DocumentJoint.h"

#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVPath.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// The genre of the teachers' documents among the external files.
constexpr Cardinal cGenreFichierDocumentJoint = 1;

}  // namespace

void LienExterneNetEnXi(const TNetXiDor& ATable, const TypeNetLienExterne& ANet, Cardinal AIdentArticle,
                        TypeLienExterne& AXi, TRef<IErreur>& AErreur) {
  // The kind is converted by itself because the stored number must be checked against the
  // enumeration; a bad one is reported in AErreur.
  AXi.NatureDocument = EnumerationStockee<TypeNatureLienExterne>(ANet.NatureDocument, AErreur);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  // In memory the link holds the file's number, on disk its ident, so the reference is looked up
  // here and turned back on writing. The false lets it be 0.
  AXi.NumeroFichierExterne = ATable.IdentVersNumero<TXiFichierExterne>(ANet.IdentFichierExterne, false, AErreur,
                                                                        u"IdentFichierExterne", AIdentArticle);
}

void LienExterneXiEnNet(const TNetXiDor& ATable, const TypeLienExterne& AXi, TypeNetLienExterne& ANet,
                        TRef<IErreur>& AErreur) {
  ANet.NatureDocument = AXi.NatureDocument;
  CopierChampsXiEnNet(ATable, AXi, ANet, AErreur);
  ANet.IdentFichierExterne = ATable.NumeroVersIdent<TXiFichierExterne>(AXi.NumeroFichierExterne, false, AErreur);
}

String ExtensionAdressePhysique(StringView AAdresse) {
  // One search for the last of the three characters is enough: if it is not a dot, the last name
  // has no extension. "C:\docs\plan.pdf" gives ".pdf", while "C:\docs.v2\plan" stops at the
  // backslash and gives an empty text.
  const size_t Point = AAdresse.find_last_of(u".\\:");
  if (Point == StringView::npos || AAdresse[Point] != u'.') return {};
  return String(AAdresse.substr(Point));
}

void TNetDocumentJoint::ConvertirNetEnXi(const TypeNetDocumentJoint& ANet, TypeDocumentJoint& AXi, TRef<IErreur>& AErreur,
                                         Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  LienExterneNetEnXi(*this, ANet.LienExterne, ANet.Ident, AXi.LienExterne, AErreur);
}

void TNetDocumentJoint::ConvertirXiEnNet(const TypeDocumentJoint& AXi, TypeNetDocumentJoint& ANet, TRef<IErreur>& AErreur,
                                         Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  LienExterneXiEnNet(*this, AXi.LienExterne, ANet.LienExterne, AErreur);
}

void TNetDocumentJointVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetDocumentJointVLTAvant12_0_0& ANet,
                                                       TypeDocumentJoint& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // This layout has no nested TypeNetLienExterne to hand to LienExterneNetEnXi, so the same steps
  // are done here one by one.
  AXi.LienExterne.NatureDocument = EnumerationStockee<TypeNatureLienExterne>(ANet.NatureDocument, AErreur);
  ChampNetEnXi(ANet.LibellePublie, AXi.LienExterne.LibellePublie);
  ChampNetEnXi(ANet.AdressePhysique, AXi.LienExterne.AdressePhysique);
  AXi.LienExterne.NumeroFichierExterne =
      IdentVersNumero<TXiFichierExterne>(ANet.IdentFichierExterne, false, AErreur, u"IdentFichierExterne", ANet.Ident);
}

void TNetDocumentJointVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetDocumentJointVLTAvant11_0_0& ANet,
                                                       TypeDocumentJoint& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.LienExterne.NatureDocument = EnumerationStockee<TypeNatureLienExterne>(ANet.NatureDocument, AErreur);
  ChampNetEnXi(ANet.LibellePublie, AXi.LienExterne.LibellePublie);
  ChampNetEnXi(ANet.AdressePhysique, AXi.LienExterne.AdressePhysique);
  // Stays 0 unless ApresLectureArticle later creates the file; a document of another kind keeps
  // it.
  AXi.LienExterne.NumeroFichierExterne = 0;
}

void TNetDocumentJointVLTAvant11_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  const auto& N = *static_cast<const TypeNetDocumentJointVLTAvant11_0_0*>(ANet);
  auto* Documents = dynamic_cast<TXiDocumentJoint*>(GetTable());
  TXiFichierExterne* Fichiers = GetBaseXi() ? GetBaseXi()->ChercherTable<TXiFichierExterne>() : nullptr;
  // Number 0 means there is no article to complete. The other tests leave out documents that are
  // not files and bases where either table is not found.
  if (ANumero == 0 || N.NatureDocument != DJ_Fichier || !Documents || !Fichiers) return;
  // Document is a local copy: the table sees no change until ModifierArticleSansControle, so each
  // early return and each exception before it leaves the document as it was read.
  TypeDocumentJoint Document = Documents->Lire(ANumero);
  // A label "plan" with the address "C:\docs\plan.pdf" becomes "plan.pdf".
  const String Libelle = Document.LienExterne.LibellePublie + ExtensionAdressePhysique(Document.LienExterne.AdressePhysique);
  try {
    // Folder and label are joined as they stand, with no separator added, so the folder must bring
    // its own.
    const String Relatif = Documents->GetSousRepertoireProfesseur(Document.NumeroProfesseur) + Libelle;
    // The label comes from the file read: a name that climbs out of the documents' root is
    // never given to the external files.
    if (CheminContenuDansRacine(Fichiers->GetRepertoireRacineDeGenre(cGenreFichierDocumentJoint), Relatif).empty()) {
      AjouterEvenementSiPublie(u"Base", u"Anomalie",
                               u"DOCUMENTJOINT : fichier hors de son dossier, document chargé sans fichier", Relatif, 1);
      return;
    }
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Services) return;
    // The size and checksum are those stored in the record, not measured on a file here. They have
    // no place in the loaded document, so N is read again for them.
    const Cardinal Fichier = Services->CreerFichierExterne(GetBaseXi(), Relatif, cGenreFichierDocumentJoint,
                                                           N.TailleDisque, N.Checksum.TexteLu());
    // Label and file number are changed together, so a document never shows the extended label
    // without having gone through the file's creation.
    Document.LienExterne.LibellePublie = Libelle;
    Document.LienExterne.NumeroFichierExterne = Fichier;
    Documents->ModifierArticleSansControle(ANumero, Document);
  } catch (const std::exception&) {
    // The failure is journalled and not put in AErreur, so one document's file cannot turn its
    // record into an error.
    JournaliserExceptionIgnoree(u"TNetDocumentJointVLTAvant11_0_0.ApresLectureArticle");
  }
}

QV_INSTANCIATEUR_NET_DOR(DOCUMENTJOINT, &TInstanciateurDocumentJoint::Instancier)

}  // namespace qv
