// Small helpers of the console's scripts.
function EchapperXml(aTexte) {
  return String(aTexte).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

function Traduire(aCle) {
  return typeof GTraductions !== "undefined" && GTraductions[aCle] !== undefined ? GTraductions[aCle] : aCle;
}
