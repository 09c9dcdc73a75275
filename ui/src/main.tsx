import "./styles/index.css";

import { startPage } from "./shell/startPage";

startPage(window);
